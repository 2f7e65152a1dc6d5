// The character store and the social network: a star sold through a login, and the store brought up to date after a
// login or a sync.
#include "screens/characters/character_selection.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {

void CharacterSelection::OnSyncCompleted() {
    InitFromDatabase();
    if (!_currentCharacter) return;
    engine::SetActive(_charSelectionUI->btnShare, false);
    UpdateCharacterInfo(*_currentCharacter);
    onButtonSelectTap();
}

// Either outcome: a refused login changes nothing, and the store shows it as it was.
void CharacterSelection::OnSyncCompleted(bool success, const std::string& /*text*/) {
    OnSyncCompleted();
    if (success) StartCoroutine(UnlockSoldThroughLogin());
}

engine::Coroutine CharacterSelection::UnlockSoldThroughLogin() {
    // What a login earns is handed over by the login's commands, which run after the screens have heard of it.
    co_yield engine::NextFrame{};
    if (!_currentCharacter || _currentCharacter->offer.kind != CharacterOffer::Kind::Login ||
        IsOwned(*_currentCharacter))
        co_return;
    // Bought for nothing once its restriction holds; otherwise the store manager refuses, and nothing changes.
    OnUnlockCharacter();
}

void CharacterSelection::onButtonShareTap() {
    if (ZefoShop::screenActive() || UnlockScreen::screenActive()) return;
    _socialNetwork->Login();
}

}  // namespace glitzway::screens

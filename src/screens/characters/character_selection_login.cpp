// The character store and the social network: a star sold through a login, and the store brought up to date after a
// login or a sync.
#include "screens/characters/character_selection.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/zefo_shop.h"
#include "social/network/social_login_reward.h"

namespace glitzway::screens {
namespace {

/// The login waits for the sync up to its time-out before it asks the server, and the server may be slow.
constexpr float kLongestRewardWait = 30;
constexpr float kRewardPoll = 0.25f;

}  // namespace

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
    // What a login earns comes with the server's answer to it, which the login waits a few seconds for.
    auto rewarded = [this] {
        return !_inventoryStateModel->GetItemsByCategory(social::SocialLoginReward::kRewardCategory).empty();
    };
    for (float waited = 0; !rewarded() && waited < kLongestRewardWait; waited += kRewardPoll) {
        co_yield engine::Seconds{kRewardPoll};
    }
    if (!rewarded()) co_return;
    OnSyncCompleted();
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

/*
 * Searches the items in use for one of category "char" at start and, finding none, asks the pop-up
 * manager for a turn. Show creates the choice screen, and Hide gives the turn back.
 */
#include "screens/characters/check_is_there_default_character.h"

#include <algorithm>

#include "screens/characters/initial_character_select.h"

namespace glitzway::screens {

void CheckIsThereDefaultCharacter::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_inventoryStateModel, _popUpManager);
}

void CheckIsThereDefaultCharacter::Start() {
    GameView::Start();
    if (!PlayerContainDefaultChar()) _popUpManager->RequestToShow(*this);
}

void CheckIsThereDefaultCharacter::OnDestroy() {
    // Withdraws the request before the base class tears the view down, so the manager is not left
    // with a destroyed pop-up.
    _popUpManager->Remove(*this);
    GameView::OnDestroy();
}

bool CheckIsThereDefaultCharacter::PlayerContainDefaultChar() {
    _items = _inventoryStateModel->GetItemsInUse();
    return std::ranges::any_of(_items, [](const data::ItemData& item) { return item.category == "char"; });
}

void CheckIsThereDefaultCharacter::Show() {
    InitialCharacterSelect::CreateCharSelectScreen();
}

void CheckIsThereDefaultCharacter::Hide() {
    _popUpManager->Hide(*this);
}

}  // namespace glitzway::screens

// The map HUD's panels and the back key: each panel holds one handler while it shows.
#include "engine/base/application.h"
#include "screens/map/map_gui_control.h"

namespace glitzway::screens {

// Handlers return this true to say they are done. Nothing is unregistered here, unlike in Close,
// which the on-screen buttons use.
bool MapGuiControl::Hidden(const engine::Ref<engine::GameObject>& panel) {
    engine::SetActive(panel, false);
    return true;
}

// Returning false keeps this handler registered: Start adds it only once, and later presses must
// still bring up the exit question.
bool MapGuiControl::HandlerMapBackButton() {
    Open(_exitGamePanel, &MapGuiControl::HandlerExitGameBackButton);
    return false;
}

// The handler must be the one the panel was opened with, since the pair of object and method
// identifies the entry to remove.
void MapGuiControl::Close(engine::Ref<engine::GameObject>& panel, bool (MapGuiControl::*handler)()) {
    backButtonManager->RemoveBackButtonHandler({this, handler});
    engine::SetActive(panel, false);
}

void MapGuiControl::Open(engine::Ref<engine::GameObject>& panel, bool (MapGuiControl::*handler)()) {
    backButtonManager->AddBackButtonHandler({this, handler});
    engine::SetActive(panel, true);
}

void MapGuiControl::buttonSettingsClicked() {
    Open(_settingsPanel, &MapGuiControl::HandlerSettingsBackButton);
}

void MapGuiControl::ButtonClickedAreYouSure_YES() {
    engine::Application::Quit();
}

// HandlerDoNothing returns false and hides nothing, so the back key cannot dismiss this panel;
// Key_Clicked closes it once the key has turned.
void MapGuiControl::ActivateKeyPanel() {
    engine::SetActive(_keyScreenPanel, true);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerDoNothing});
}

void MapGuiControl::OpenNoInternetConnectionPanel() {
    engine::SetActive(_noInternetConnectionPanel, true);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerNoInternetBackButton});
}

// The back key closes the friends too, as it does every other panel.
void MapGuiControl::buttonFriendsClicked() {
    Open(_friendsLeaderboardPanel, &MapGuiControl::HandlerFriendsBackButton);
}

void MapGuiControl::DisablePleaseLoginPanelOnMapMove() {
    engine::SetActive(_pleaseLoginIosPanel, false);
}

}  // namespace glitzway::screens

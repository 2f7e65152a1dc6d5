/*
 * Turns button taps into multiplayer request signals. The general button looks at the connection
 * first, while the three buttons of the Android view dispatch their signals directly.
 */
#include "social/realtime/multiplayer_views.h"

#include "server/reachability/network_check.h"

namespace glitzway::social {

void MultiplayerButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &MultiplayerButtonView::OnClick);
}

void MultiplayerButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_requestMultiplayerMatchSignal, _networkCheck);
}

void MultiplayerButtonView::OnClick() {
    // Tested at each tap, so a connection lost after the view opened is noticed, and one tap gives
    // either the request or the popup.
    if (_networkCheck->HasInternetConnection()) {
        _requestMultiplayerMatchSignal->Dispatch();
    } else {
        _networkCheck->ShowNoConnectionPopup();
    }
}

void AndroidMultiplayerView::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields.Handler("OnQuickMatchClick", this, &AndroidMultiplayerView::OnQuickMatchClick);
    fields.Handler("OnInviteClick", this, &AndroidMultiplayerView::OnInviteClick);
    fields.Handler("OnWaitingForInviteClick", this, &AndroidMultiplayerView::OnWaitingForInviteClick);
}

void AndroidMultiplayerView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    // The click handlers dispatch through these with no test of their own, so the injection must
    // come before the first tap.
    inject(_multiplayerQuickMatch, _multiplayerInvite, _multiplayerWaitForInvite);
}

}  // namespace glitzway::social

/*
 * Handles a press on the share button: it checks the connection, gathers the texts and the store
 * link from the game's parameters, and hands them to the injected share service.
 */
#include "social/game_services/share_button_view.h"

#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "server/reachability/network_check.h"

namespace glitzway::social {

void ShareButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &ShareButtonView::OnClick);
}

void ShareButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_shareService, _parameters, _networkCheck);
}

void ShareButtonView::OnClick() {
    engine::LogInfo("{}: OnClick", Tag());
    if (!_networkCheck->HasInternetConnection()) return _networkCheck->ShowNoConnectionPopup();
    // Only iOS takes the App Store link; any other platform gets the Google Play one.
    const bool iPhone = engine::Application::platform() == engine::Platform::IOS;
    // A parameter that is not set falls back to an empty string, and the share still goes ahead.
    _shareService->ShareWithImage(_parameters->GetString("ShareSubject", ""),
                                  _parameters->GetString("ShareBodyText", ""),
                                  _parameters->GetString(iPhone ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl", ""),
                                  _parameters->GetString("ShareHeadLine", ""));
}

}  // namespace glitzway::social

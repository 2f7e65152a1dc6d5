/*
 * Keeps the app shelf button in line with whether the shelf can open. `Refresh` asks the location
 * manager and either offers the button or hides or greys it; it runs on registering, on a timer
 * and after another location closes. Regaining focus offers the button by a shorter path, and a
 * click only dispatches the request signal.
 */
#include "monetization/adverts/more_apps_button_view.h"

#include "data/clock/i_reachability.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/i_location_manager.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::monetization {

using data::ApplicationLocation;

void MoreAppsButtonView::Describe(engine::Fields& fields) {
    fields("hideIfNotReady", _hideIfNotReady);
    fields("checkShowAvailabilityLoopLength", _checkShowAvailabilityLoopLength);
    fields("maxRefreshAttempts", _maxRefreshAttempts);
    fields.Handler("OnClick", this, &MoreAppsButtonView::OnClick);
}

void MoreAppsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_requestAppShelfSignal, _soundManager, _locationManager, _locationClosedSignal);
    // Optional, so it is tested before use; without it, regaining focus changes nothing.
    inject.Optional(_networkCheck);
}

void MoreAppsButtonView::OnRegister() {
    MainView::OnRegister();
    Refresh();
    if (_checkShowAvailabilityLoopLength > 0) StartCoroutine(KeepChecking());
    _locationClosedSignal->AddListener({this, &MoreAppsButtonView::OnLocationClosed});
}

engine::Coroutine MoreAppsButtonView::KeepChecking() {
    // The bound is inclusive: with 3 attempts and 2 seconds it refreshes after about 2, 4, 6 and 8
    // seconds, besides the refresh on registering.
    for (int refreshes = 0; refreshes <= _maxRefreshAttempts; ++refreshes) {
        co_yield engine::Seconds{_checkShowAvailabilityLoopLength};
        Refresh();
    }
}

void MoreAppsButtonView::OnLocationClosed(const LocationResult& result) {
    engine::LogInfo("MoreAppsButtonView.OnLocationClosed {} - Refreshing more apps button visibility",
                    result.location.Name());
    // The closing of the shelf itself leaves the button as it is.
    if (result.location != ApplicationLocation::MoreApps()) Refresh();
}

void MoreAppsButtonView::OnApplicationFocus(bool focused) {
    // Goes by the connection alone and does not ask whether the shelf is ready; a later `Refresh`
    // may withdraw the offer.
    if (focused && _networkCheck && _networkCheck->HasInternetConnection()) Offer();
}

void MoreAppsButtonView::OnClick() {
    _soundManager->PlayButtonClick();
    _requestAppShelfSignal->Dispatch();
}

void MoreAppsButtonView::Refresh() {
    if (_locationManager->IsReady(ApplicationLocation::MoreApps())) {
        Offer();
    } else if (_hideIfNotReady) {
        engine::LogInfo("MoreAppsButtonView - Hiding more apps since it is not ready");
        SetVisible(false);
    } else {
        engine::LogInfo("MoreAppsButtonView - More apps set to non-interactable since it is not ready");
        SetInteractable(false);
    }
}

void MoreAppsButtonView::Offer() {
    // Undoes both looks, since `Refresh` may have applied either.
    SetVisible(true);
    SetInteractable(true);
}

void MoreAppsButtonView::SetVisible(bool visible) {
    engine::Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>();
    // The group is added on first need and found again afterwards. The object itself stays active.
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(visible ? 1 : 0);
    // Transparency alone would leave an unseen button that still catches taps.
    group->SetBlocksRaycasts(visible);
}

void MoreAppsButtonView::SetInteractable(bool interactable) {
    if (auto button = GetComponent<engine::Button>()) button->SetInteractable(interactable);
}

}  // namespace glitzway::monetization

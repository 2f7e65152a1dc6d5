/*
 * Declares a button view that offers, hides or greys itself as the app shelf becomes ready or not.
 */
#pragma once

#include "core/views/game_view.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::data {
class IReachability;
}

namespace glitzway::presentation {
class SoundManager;
}

namespace glitzway::monetization {

class ILocationManager;

/// The button that opens the app shelf. The shelf loads late, so it looks again a few times after it appears.
class MoreAppsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnApplicationFocus(bool focused) override;
    // Resuming counts as gaining focus; pausing does nothing, as `OnApplicationFocus` ignores
    // false.
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }
    void OnClick();

private:
    void OnRegister() override;
    void OnLocationClosed(const LocationResult& result);
    engine::Coroutine KeepChecking();
    void Refresh();
    void Offer();
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);

    engine::Injected<RequestAppShelfSignal> _requestAppShelfSignal;
    engine::Injected<presentation::SoundManager> _soundManager;
    // May be empty, unlike the others, as it is injected optionally.
    engine::Injected<data::IReachability> _networkCheck;
    engine::Injected<ILocationManager> _locationManager;
    engine::Injected<LocationClosedSignal> _locationClosedSignal;

    // When false, the button stays in sight but is greyed.
    bool _hideIfNotReady = true;
    /// In seconds.
    float _checkShowAvailabilityLoopLength = 2;
    // Limits the timed refreshes only. The count starts at 0 and includes this value, so 0 still
    // gives one and a negative value none.
    int _maxRefreshAttempts = 3;
};

}  // namespace glitzway::monetization

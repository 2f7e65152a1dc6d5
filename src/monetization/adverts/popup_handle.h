#pragma once

#include "engine/injection/injector.h"
#include "engine/routines/coroutine.h"
#include "monetization/adverts/i_location_manager.h"

namespace glitzway::core {
class IRoutineRunner;
}

namespace glitzway::monetization {

/// Shows a location now, or as soon as it has loaded. A handle that had to wait reports the load, not the show.
class PopupHandle : public engine::Injectable, public IPopupHandle, public std::enable_shared_from_this<PopupHandle> {
public:
    /// As the injector makes it: its location is set before it is opened.
    PopupHandle() = default;
    explicit PopupHandle(data::ApplicationLocation location) : _location(std::move(location)) {}
    void Inject(engine::Injector& inject) override;

    engine::Signal<LocationResult>& Result() { return _popupResult; }
    engine::Signal<LocationResult>& Closed() override { return _popupClosed; }
    const data::ApplicationLocation& Location() const override { return _location; }
    void SetLocation(const data::ApplicationLocation& location) override { _location = location; }
    std::string_view Name() const override { return "OVRAPopup"; }
    bool IsReady() override { return _locationManager->IsReady(_location); }

    using IPopupHandle::Open;
    void Open(const ResultCallback& resultCallback, float timeout) override;

private:
    void Show();
    static engine::Coroutine WaitForLocation(std::shared_ptr<PopupHandle> self, float timeout);
    void OnLocationLoaded(const LocationResult& result);
    void OnLocationClosed(const LocationResult& result);
    void Fail();
    void StopListening();

    engine::Injected<ILocationManager> _locationManager;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<LocationLoadedSignal> _locationLoadedSignal;
    engine::Injected<LocationClosedSignal> _locationClosedSignal;

    engine::Signal<LocationResult> _popupResult;
    engine::Signal<LocationResult> _popupClosed;
    data::ApplicationLocation _location;
    bool _waitingForLoad = false;
};

}  // namespace glitzway::monetization

/*
 * Declares the location manager that callers use through ILocationManager, while the private
 * handlers are reached from the SDK's event hub and share the map of unanswered requests with
 * Show.
 */
#pragma once

#include <cstdint>
#include <map>

#include "engine/injection/injector.h"
#include "monetization/adverts/i_location_manager.h"

namespace glitzway::presentation {
struct PauseGameMusicSignal;
}

namespace glitzway::monetization {

class ICrashTools;

/// The SDK's locations, with its events turned into signals and promises. Without an SDK none is ever ready.
class OVraLocationManagerProvider : public engine::Injectable, public ILocationManager {
public:
    void Inject(engine::Injector& inject) override;
    // Hooks the private handlers to the hub; until it has run, no SDK event can settle a promise
    // made by Show.
    void PostConstruct() override;

    /// Also tells the SDK that the player has reached the location.
    bool IsReady(const data::ApplicationLocation& location) override;
    bool IsViewVisible() override;
    std::shared_ptr<IPopupHandle> Get(const data::ApplicationLocation& location) override;
    // Rejected when the location is not ready or is still awaiting an answer. Otherwise it
    // resolves on the show or the failure, without waiting for the close.
    engine::Promise<LocationResult> Show(const data::ApplicationLocation& location) override;

private:
    void OnLoaded(const std::string& name, std::int64_t attributes);
    void OnShown(const std::string& name, std::int64_t attributes);
    void OnShownFailed(const std::string& name, std::int64_t attributes);
    void OnClosed(const std::string& name, std::int64_t attributes);
    void Settle(const LocationResult& result);

    engine::Ref<engine::InjectionBinder> _binder;
    engine::Injected<ICrashTools> _crashTools;
    engine::Injected<presentation::PauseGameMusicSignal> _pauseGameMusicSignal;
    engine::Injected<LocationLoadedSignal> _locationLoadedSignal;
    engine::Injected<LocationShownSignal> _locationShownSignal;
    engine::Injected<LocationClosedSignal> _locationClosedSignal;
    // Holds only requests without an answer: a location that is on screen has already left the
    // map.
    std::map<data::ApplicationLocation, engine::Promise<LocationResult>> _locationResultPromises;
};

}  // namespace glitzway::monetization

/*
 * Turns the SDK's location events into signals and settles a promise for each requested location.
 * Show files a promise under its location; a shown, failed or closed event then rebuilds the
 * location from the event's name, takes the promise out of the map and resolves it. A request
 * refused up front is rejected, whereas one that fails later is resolved with success false, so
 * callers have to handle both.
 */
#include "monetization/adverts/ovra_location_manager_provider.h"

#include "engine/injection/injection_binder.h"
#include "monetization/adverts/popup_handle.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/startup/core_services.h"
#include "presentation/sound/pause_game_music.h"

namespace glitzway::monetization {
namespace {

using data::ApplicationLocation;
using engine::LogInfo;
using namespace LocationMgrAttributes;

engine::Ref<IOvraLocationManagerService> Service() {
    return OVRAMgr::Instance().GetLocationManagerService();
}

// The attributes are a bit set: two flags are masked out and the other bits are ignored. The
// success value is the caller's own, not read from the bits. The location made from the name is
// the key Settle looks up, so it has to compare equal to the one given to Show.
LocationResult ResultOf(const std::string& name, bool success, std::int64_t attributes) {
    return {.location = ApplicationLocation::NameToEvent(name),
            .sourceAssigned = (attributes & LOCATION_MGR_ATTR_SOURCE_EXIST) != 0,
            .success = success,
            .playsMusic = (attributes & LOCATION_MGR_ATTR_PLAYING_MUSIC) != 0};
}

}  // namespace

void OVraLocationManagerProvider::Inject(engine::Injector& inject) {
    _binder = inject.binder();
    inject(_crashTools, _pauseGameMusicSignal, _locationLoadedSignal, _locationShownSignal, _locationClosedSignal);
}

void OVraLocationManagerProvider::PostConstruct() {
    OvraEventSystem& hub = *OvraEventSystem::Instance();
    hub.pauseGameMusicEvent += {this, [this](bool pause) { _pauseGameMusicSignal->Dispatch(pause); }};
    hub.onLocationLoadedEvent += {this, &OVraLocationManagerProvider::OnLoaded};
    hub.onShownEvent += {this, &OVraLocationManagerProvider::OnShown};
    hub.onShownFailedEvent += {this, &OVraLocationManagerProvider::OnShownFailed};
    hub.onClosedEvent += {this, &OVraLocationManagerProvider::OnClosed};
}

bool OVraLocationManagerProvider::IsReady(const ApplicationLocation& location) {
    const auto service = Service();
    if (!service) return false;
    service->ReportLocation(location.Name());
    return service->IsLocationReady(location.Name());
}

bool OVraLocationManagerProvider::IsViewVisible() {
    const auto service = Service();
    return service && service->IsViewVisible();
}

std::shared_ptr<IPopupHandle> OVraLocationManagerProvider::Get(const ApplicationLocation& location) {
    // The binder is asked by run-time type and returns an untyped owner, hence the cast back to
    // the interface.
    auto handle = std::dynamic_pointer_cast<IPopupHandle>(_binder->GetInstance(typeid(IPopupHandle)).owner);
    handle->SetLocation(location);
    return handle;
}

engine::Promise<LocationResult> OVraLocationManagerProvider::Show(const ApplicationLocation& location) {
    using Promise = engine::Promise<LocationResult>;
    const std::string& name = location.Name();
    LogInfo("OvraLocationManagerProvider.Show for location {}", name);
    // The map holds one promise per location, so a second request would share the first one's
    // answer. It is refused until Settle has removed the entry.
    if (_locationResultPromises.contains(location)) {
        return Promise::Rejected(
            "OVraLocationManagerProvider.Show : Attempting to show a location that was already requested without "
            "result");
    }
    // IsReady is false when there is no service, which is why the code below uses Service()
    // without testing it.
    if (!IsReady(location)) return Promise::Rejected("OVraLocationManagerProvider.Show : location not ready: " + name);

    LogInfo("OvraLocationManagerProvider : attempting to show {}", name);
    Service()->ReportLocation(name);
    _crashTools->AddBreadCrumb("OVRA.LocationManager.ShowLocation: " + name);

    // Filed first, since the SDK may answer inside the call.
    const Promise promise = _locationResultPromises[location];
    // Without a source the request is finished here: OnClosed resolves the filed promise as failed
    // and then sends the closed signal, all before Show returns.
    if (Service()->Show(name) == LOCATION_MGR_ATTR_NO_SOURCE) {
        LogInfo("OvraLocationManagerProvider - no source for location:{}", name);
        OnClosed(name, LOCATION_MGR_ATTR_NO_SOURCE);
    }
    // The local copy is what gets returned, because the map entry may already have been extracted
    // by now.
    return promise;
}

void OVraLocationManagerProvider::OnLoaded(const std::string& name, std::int64_t attributes) {
    _locationLoadedSignal->Dispatch(ResultOf(name, true, attributes));
}

// The shown signal goes out before the promise is resolved. The promise therefore answers at the
// show, and the later close is heard only through the closed signal.
void OVraLocationManagerProvider::OnShown(const std::string& name, std::int64_t attributes) {
    const LocationResult result = ResultOf(name, true, attributes);
    _locationShownSignal->Dispatch(result);
    Settle(result);
}

void OVraLocationManagerProvider::OnShownFailed(const std::string& name, std::int64_t attributes) {
    Settle(ResultOf(name, false, attributes));
}

// After a normal show the promise is already gone, so the failure step finds nothing and only the
// signal goes out. That signal carries success true even when a pending request has just been
// failed, so it says that the location closed, not that it was seen.
void OVraLocationManagerProvider::OnClosed(const std::string& name, std::int64_t attributes) {
    // A request that is still pending closed without ever showing.
    OnShownFailed(name, attributes);
    _locationClosedSignal->Dispatch(ResultOf(name, true, attributes));
}

void OVraLocationManagerProvider::Settle(const LocationResult& result) {
    // Extracting before resolving means that a callback asking for the same location again is not
    // refused as a duplicate. An event for a location nobody requested finds no entry and is
    // ignored here.
    if (const auto pending = _locationResultPromises.extract(result.location)) pending.mapped().Resolve(result);
}

}  // namespace glitzway::monetization

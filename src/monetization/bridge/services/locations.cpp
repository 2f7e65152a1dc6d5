/*
 * Shows adverts at named places of the game and keeps the game's music in step with them. The
 * shared base class fixes the sequence of `Show`: read the status, announce the pause, open the
 * view, and take the pause back if nothing opened. The platform classes supply only the status and
 * the opening itself. Android asks Java for both, the editor uses the on-screen debug overlay, and
 * the iPhone class reports a failed showing through a location message.
 */
#include "monetization/bridge/services/locations.h"

#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/platforms/editor_panels.h"

namespace glitzway::monetization {
namespace {

using namespace LocationMgrAttributes;

class OvraLocationManagerService : public IOvraLocationManagerService {
public:
    // Final, so that no platform can skip the music handling; platforms vary `ShowLocation`
    // instead. Suppose the status is 3, a source with music: the pause goes out with 3. If
    // `ShowLocation` then answers 0, a second notification with the same 3 and false undoes it,
    // and the caller gets 0. If it answers 3, the music is left paused when this method returns.
    std::int64_t Show(const std::string& location) final {
        const std::int64_t status = LocationStatus(location);
        // This comes before the view opens, so the pause is announced ahead of any sound the view
        // makes.
        PauseMusic(status, true);
        const std::int64_t shown = ShowLocation(location);
        // The status read at the start is used again, so that both notifications describe the same
        // location state even if it has changed since.
        if (shown == LOCATION_MGR_ATTR_NO_SOURCE) PauseMusic(status, false);
        return shown;
    }

    // These two do nothing by default; only the Android class overrides them.
    void ReportLocation(const std::string&) override {}
    void LevelOfFirstPopupStatus(bool) override {}

private:
    virtual std::int64_t ShowLocation(const std::string& location) = 0;

    static void PauseMusic(std::int64_t status, bool pause) {
        // Without an event system there is nobody to notify, and the showing goes on without the
        // pause.
        if (auto hub = OvraEventSystem::Instance()) {
            hub->PauseGameMusicEventNotification(status, pause, OvraEventSystem::MUSIC_PAUSE_CALLER_LOC_MGR);
        }
    }
};

class AndroidOvraLocationManagerService : public AndroidBackEnd<OvraLocationManagerService> {
public:
    AndroidOvraLocationManagerService() : AndroidBackEnd("getLocationMgr") {}

    // Both delegates are needed for success. The second is not registered when the first fails,
    // because `&&` stops there.
    bool Setup() override {
        return java.RegisterDelegate("com.norvik.ovrabase.engine.EngineLocationMgrDelegate",
                                     "setLocationMgrDelegate") &&
               java.RegisterDelegate("com.norvik.ovrabase.engine.EngineWebViewDelegate", "setWebViewDelegate");
    }

    std::int64_t LocationStatus(const std::string& location) override {
        return java.Ask(LOCATION_MGR_ATTR_NO_SOURCE, "isLocationReady", location);
    }

    bool IsViewVisible() override { return java.Ask(false, "isViewVisible"); }
    void ReportLocation(const std::string& location) override { java.Send("reportLocation", location); }
    std::optional<std::string> GetLocations() override { return java.Ask(engine::JavaText(), "getLocations"); }
    void LevelOfFirstPopupStatus(bool enabled) override { java.Send("levelOfFirstPopupStatus", enabled); }

private:
    std::int64_t ShowLocation(const std::string& location) override {
        return java.Ask(LOCATION_MGR_ATTR_NO_SOURCE, "show", location);
    }
};

class EditorOvraLocationManagerService : public OvraLocationManagerService {
    // The location's name plays no part: the status is the same value that `ShowLocation` answers
    // below.
    std::int64_t LocationStatus(const std::string&) override { return OvraLocationDebugButtons::kAttributes; }
    std::optional<std::string> GetLocations() override { return ""; }

    bool IsViewVisible() override {
        const auto overlay = OvraLocationDebugButtons::Instance();
        // With no overlay in existence nothing can be visible, so the null test comes first.
        return overlay && overlay->visible();
    }

    std::int64_t ShowLocation(const std::string& location) override {
        OvraLocationDebugButtons::Instance()->Show(location);
        return OvraLocationDebugButtons::kAttributes;
    }
};

class IphoneOvraLocationManagerService : public OvraLocationManagerService {
    // Being other than 0, this makes `IsLocationReady` true and keeps `Show` from sending its
    // second music notification.
    static constexpr std::int64_t kPlaceholderStatus = 100;

    bool Setup() override { return false; }
    std::int64_t LocationStatus(const std::string&) override { return kPlaceholderStatus; }
    bool IsViewVisible() override { return false; }
    std::optional<std::string> GetLocations() override { return "What?"; }

    std::int64_t ShowLocation(const std::string& location) override {
        // The status promises a view, so whoever waits for it must hear that none came.
        PostLocationMessage("OnShownFailed", location, kPlaceholderStatus);
        return kPlaceholderStatus;
    }
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraLocationManagerService() {
    return CreateBackEnd<AndroidOvraLocationManagerService, EditorOvraLocationManagerService,
                         IphoneOvraLocationManagerService>("OvraLocationManagerService");
}

}  // namespace glitzway::monetization

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/java/java_object.h"
#include "engine/resources/asset.h"

namespace glitzway::standin {

class SystemSheet;

struct StandInSdkSettings : engine::Asset {
    void Describe(engine::Fields& fields) override;

    std::string packageName;
    /// What the rate-us prompt opens.
    std::string storePage;
    /// Until the player changes it: "ne", "pa", "npa" or "ua".
    std::string consent = "ne";
    /// Locations that have nothing to show, and those that promise something and then fail. Videos go by "video".
    std::vector<std::string> unready;
    std::vector<std::string> failing;
    /// After so long in the background, a return is a new session.
    float sessionSeconds = 360;
};

/// Answers the game's Java calls in place of the native publishing SDK. Adverts and videos are house cards, analytics
/// go to the log, and nothing leaves the device.
class StandInSdk : public engine::Object {
public:
    StandInSdk();

    /// Defines the SDK's Java classes.
    void Mount();
    StandInSdkSettings& settings() { return *_settings; }

private:
    engine::JavaObject MakeServiceManager();
    engine::JavaObject MakeLifeCycle();
    engine::JavaObject MakeLocations();
    engine::JavaObject MakeVideos();
    engine::JavaObject MakeConsent();

    void OnPauseChanged(bool paused);
    std::int64_t StatusOf(const std::string& location) const;
    std::int64_t Show(const std::string& location);
    bool IsVideoReady() const;
    bool ShowVideo();
    /// Calls a handler of the game in the next frame.
    void Post(const std::string& handler, const std::string& message = {}) const;

    std::shared_ptr<StandInSdkSettings> _settings;
    engine::JavaObject _serviceManager;
    engine::JavaObject _syncDelegate;
    std::string _listenerName;
    engine::Ref<SystemSheet> _advert;
    engine::Ref<SystemSheet> _video;

    bool _adsRemoved = false;
    float _pausedAt = 0;
    bool _newSessionDue = true;
    bool _sessionAnnounced = false;
    bool _sessionStartShown = false;
};

}  // namespace glitzway::standin

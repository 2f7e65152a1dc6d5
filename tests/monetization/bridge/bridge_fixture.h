#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/application.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "standin/sdk/stand_in_sdk.h"
#include "support/engine_test.h"

namespace glitzway::tests {

/// The bridge over the stand-ins, without the rest of the game.
class BridgeTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// Starts a new engine on the same data folder. The SDK is not set up yet.
    void PowerOn(engine::Platform platform = engine::Platform::Android);
    /// The same, and sets the SDK up, with the package's configuration unless given another.
    void Launch(engine::Platform platform = engine::Platform::Android, const std::string& config = {});

    /// The Java calls since the last time, such as `show("moreApps")` or `logEvent(4L, "x", {}, false)`.
    Lines TakeCalls() { return std::exchange(_calls, {}); }
    /// The hub's events about locations, videos, music and billing since the last time.
    Lines TakeEvents() { return std::exchange(_events, {}); }
    /// Waits for the text to have popped in, and taps it.
    void Tap(std::string_view text);

    static monetization::OVRAMgr& Manager() { return monetization::OVRAMgr::Instance(); }
    static monetization::OvraEventSystem& Hub() { return *monetization::OvraEventSystem::Instance(); }
    static standin::StandInSdkSettings& Sdk() { return engine::Static<standin::StandInSdk>().settings(); }

private:
    void RecordEvents();

    Lines _calls;
    Lines _events;
};

}  // namespace glitzway::tests

/*
 * Passes the app's pauses, resumes and other life cycle calls to the native SDK and returns its
 * verdict on a resume. The outer manager owns a platform back end and an inert one, and uses the
 * inert one until OVRAMgr reports that the native SDK has started. Calls made before then are
 * dropped, not replayed. In the editor, a back end imitates the SDK with a clock and a coroutine.
 */
#include "monetization/bridge/services/app_life_cycle.h"

#include "engine/scene/messages.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using enum AppLifeCycleResumeState;

/// How many seconds away make the editor report a new session, and a restart.
constexpr float kEditorSessionSeconds = 360;
constexpr float kEditorRestartSeconds = 3000;

/// Does nothing, which is all that iOS does.
class InertLifeCycle : public IOvraAppLifeCycleManager {
public:
    AppLifeCycleResumeState OnResume() override { return ALCRS_NONE; }
    void OnPaused() override {}
    void SetConfigParams(std::int64_t, std::int64_t, std::int64_t) override {}
    bool OnBackPressed() override { return false; }
    void AppIsReady() override {}
    void OnStop() override {}
    void OnStart() override {}
    void OnDestroy() override {}
};

class AndroidOvraAppLifeCycleManager : public AndroidBackEnd<IOvraAppLifeCycleManager> {
public:
    AndroidOvraAppLifeCycleManager() : AndroidBackEnd("getAppLifeCycleMgr") {}

    AppLifeCycleResumeState OnResume() override {
        if (!java.GetEngineJavaObject()) {
            LogError("AndroidOvraAppLifeCycleManager::OnResume null !");
            // Without a Java object, or after an exception, the app is told to resume as usual, so
            // a fault in the SDK does not force a restart.
            return ALCRS_RESUME;
        }
        try {
            // The ordinal is the position in the Java enum, so the C++ enum must list its states
            // in the same order. A change on one side alone would still compile and shift the
            // meaning.
            return static_cast<AppLifeCycleResumeState>(java.Ask(JavaObject(), "onResume").Call<int>("ordinal"));
        } catch (const JavaError& error) {
            LogError("On Resume exception {}", error.what());
            return ALCRS_RESUME;
        }
    }

    void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t ovraReadyTimeout) override {
        java.Send("setConfigParams", sessionTime, restartTime, ovraReadyTimeout);
    }

    void AppIsReady() override {
        if (!java.Send("appIsReady")) LogWarning("Not calling android appIsReady !");
    }

    bool OnBackPressed() override { return java.Ask(false, "onBackPressed"); }
    void OnPaused() override { java.Send("onPaused"); }
    void OnStop() override { java.Send("onStop"); }
    void OnStart() override { java.Send("onStart"); }
    void OnDestroy() override { java.Send("onDestroy"); }
};

/// Plays the native SDK's part.
class EditorOvraAppLifeCycleManager : public InertLifeCycle {
public:
    void OnPaused() override { _pausedTime = Time::realtimeSinceStartup(); }

    AppLifeCycleResumeState OnResume() override {
        // The first resume takes the initial ALCRS_RESTART_APP and later ones ALCRS_RESUME. The
        // swap happens even if the time away decides the answer below.
        const AppLifeCycleResumeState state = std::exchange(_nextState, ALCRS_RESUME);
        const float away = Time::realtimeSinceStartup() - _pausedTime;
        // The longer limit is tested first because 3000 seconds also exceeds 360. After 400
        // seconds away the answer is a new session, after 3200 a restart.
        if (away >= kEditorRestartSeconds) return ALCRS_RESTART_APP;
        return away >= kEditorSessionSeconds ? ALCRS_NEW_SESSION : state;
    }

    void AppIsReady() override {
        const Ref<GameObject> hub = GameObject::Find(OvraEventSystem::kObjectName);
        if (!hub) return;
        // Cleared only once the hub is found, so a call without a hub leaves the time-out free to
        // try again. After a successful call the time-out sends no second message.
        _callAppIsReadyForTimeOut = false;
        SendMessage(*hub, "OnOVRAReady");
    }

    void SetConfigParams(std::int64_t, std::int64_t, std::int64_t ovraReadyTimeout) override {
        // The hub runs the coroutine, but its body uses this object's members, so this object must
        // outlive the wait. Without a hub no time-out starts.
        if (auto hub = OvraEventSystem::Instance()) hub->StartCoroutine(BeReadyAfter(float(ovraReadyTimeout)));
    }

private:
    Coroutine BeReadyAfter(float seconds) {
        co_yield Seconds{seconds};
        if (_callAppIsReadyForTimeOut) AppIsReady();
    }

    // Starts at the creation time, so that a resume with no pause before it measures from there.
    float _pausedTime = Time::realtimeSinceStartup();
    AppLifeCycleResumeState _nextState = ALCRS_RESTART_APP;
    bool _callAppIsReadyForTimeOut = true;
};

class OvraAppLifeCycleManager : public IOvraAppLifeCycleManager {
public:
    // Goes straight to the platform back end, so the news of the start arrives whatever
    // NativeOvraStarted says at that moment.
    void ovraStartedEvent() override { _impl->ovraStartedEvent(); }
    AppLifeCycleResumeState OnResume() override { return backEnd().OnResume(); }
    void OnPaused() override { backEnd().OnPaused(); }
    bool OnBackPressed() override { return backEnd().OnBackPressed(); }
    void AppIsReady() override { backEnd().AppIsReady(); }
    void OnStop() override { backEnd().OnStop(); }
    void OnStart() override { backEnd().OnStart(); }
    void OnDestroy() override { backEnd().OnDestroy(); }

    void SetConfigParams(std::int64_t sessionTime, std::int64_t restartTime, std::int64_t ovraReadyTimeout) override {
        backEnd().SetConfigParams(sessionTime, restartTime, ovraReadyTimeout);
    }

private:
    // Decided anew on each call, so the switch to the real back end needs no extra step.
    // SetConfigParams has to come after the start, or its values are lost.
    IOvraAppLifeCycleManager& backEnd() { return OVRAMgr::Instance().NativeOvraStarted() ? *_impl : _beforeStart; }

    InertLifeCycle _beforeStart;
    std::unique_ptr<IOvraAppLifeCycleManager> _impl =
        CreateBackEnd<AndroidOvraAppLifeCycleManager, EditorOvraAppLifeCycleManager, InertLifeCycle,
                      IOvraAppLifeCycleManager>("OvraAppLifeCycleManager");
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraAppLifeCycleManager() {
    return std::make_unique<OvraAppLifeCycleManager>();
}

}  // namespace glitzway::monetization

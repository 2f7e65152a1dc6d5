#pragma once

#include "core/lifecycle/lifecycle_signals.h"
#include "core/views/game_command.h"
#include "engine/events/promise.h"
#include "monetization/bridge/services/app_life_cycle.h"
#include "monetization/providers/sdk_signals.h"

namespace glitzway::monetization {

class IOvraCoreInitializer {
public:
    virtual ~IOvraCoreInitializer() = default;
    /// Resolves when the game may go on starting.
    virtual engine::Promise<> Init() = 0;
};

/// Starts the SDK, and turns its ready and resume reports into signals. If it does not start, the game goes on without.
class OVraCoreInitializer : public engine::Injectable, public IOvraCoreInitializer {
public:
    void Inject(engine::Injector& inject) override;
    engine::Promise<> Init() override;

private:
    void ListenToOvraEvents();
    void InitOvraCore();
    void OnOvraReady();
    void OnOvraResumed(AppLifeCycleResumeState state);

    engine::Injected<OvraSessionStartSignal> _ovraSessionStartSignal;
    engine::Injected<OvraRestartAppSignal> _ovraRestartAppSignal;
    engine::Injected<core::FirstSceneLoadedSignal> _firstSceneLoadedSignal;
    bool _firstSceneLoaded = false;
};

class NullOvraCoreInitializer : public engine::Injectable, public IOvraCoreInitializer {
public:
    engine::Promise<> Init() override { return engine::Promise<>::Resolved(); }
};

/// Holds the start-up chain until the SDK has been set up.
class SetupOvraCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<IOvraCoreInitializer> _ovraCoreInitializer;
};

}  // namespace glitzway::monetization

#pragma once

#include <string>

#include "core/config/app_info.h"
#include "core/lifecycle/game_state_model.h"
#include "core/views/game_command.h"
#include "monetization/analytics/analytics_service.h"

namespace glitzway::app {

/// Lets the kernel finish its start-up.
class InitDoneCommand : public engine::Command {
public:
    void Execute() override;
};

/// Records the scene that has started.
class StartSceneCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override { _gameState->StartScene(_sceneName); }

private:
    std::string _sceneName;
    engine::Injected<core::GameStateModel> _gameState;
};

/// Reports how long the first scene took to come, except on a desktop.
class FirstSceneLoadedCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void ReportLoadingTime();

    std::string _sceneName;
    engine::Injected<monetization::AnalyticsService> _analyticsService;
    engine::Injected<core::IAppInfo> _appInfoService;
};

class OnApplicationPauseCommand : public engine::Command {
public:
    void Execute() override;
};

}  // namespace glitzway::app

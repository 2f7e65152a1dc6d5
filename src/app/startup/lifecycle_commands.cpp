/*
 * Small commands that pass lifecycle moments on: to the kernel as a flag, to the game state as a
 * scene name, and to analytics as a loading time. Those with dependencies receive them in Inject,
 * which has to run before Execute.
 */
#include "app/startup/lifecycle_commands.h"

#include <nlohmann/json.hpp>

#include "core/kernel/game_application.h"
#include "engine/base/application.h"

namespace glitzway::app {

void InitDoneCommand::Execute() {
    core::GameApplication::Instance()->SetWiringServicesInitDone(true);
}

void StartSceneCommand::Inject(engine::Injector& inject) {
    inject.Argument(_sceneName);
    inject(_gameState);
}

void FirstSceneLoadedCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_sceneName);
    inject(_analyticsService, _appInfoService);
}

void FirstSceneLoadedCommand::Execute() {
    logger->Write(engine::LogLevel::Info, "FirstSceneLoadedCommand - Scene name :" + _sceneName);
    // The editor is a platform value of its own, so it reports a time like a device does.
    if (engine::Application::platform() != engine::Platform::Desktop) ReportLoadingTime();
}

void FirstSceneLoadedCommand::ReportLoadingTime() {
    // Counted from the application's start, not from the scene's, and cut to whole seconds: 7.9 is
    // sent as 7.
    int seconds = static_cast<int>(engine::Time::realtimeSinceStartup());
    logger->Log(Tag(), fmt::format("ReportLoadingTime - {}s", seconds));
    _analyticsService->LogEvent(
        monetization::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA, "loadingTime",
        {{"clientVersion", _appInfoService->BundleVersion()}, {"loadingTime", seconds}, {"platform", "ANDROID"}},
        false);
}

void OnApplicationPauseCommand::Execute() {
    engine::LogInfo("OnApplicationPauseCommand -------------------->");
}

}  // namespace glitzway::app

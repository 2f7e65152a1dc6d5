/*
 * Subscribes once to the application's events and the live scene manager's, and passes them on to
 * injected signals. A level load goes through a handler that notes the active scene before it
 * dispatches, while pause and quit go straight to their signals. The handler for the first scene
 * takes itself off again, so its signal is sent for one load.
 */
#include "presentation/scenes/scene_manager_events.h"

#include "core/kernel/game_application.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "presentation/scenes/i_scene_manager.h"

namespace glitzway::presentation {

namespace {

ISceneManager& LiveSceneManager() {
    return *core::GameApplication::Existing()->Service<ISceneManager>();
}

}  // namespace

void SceneManagerEvents::Inject(engine::Injector& inject) {
    inject(_sceneLoadedSignal, _firstSceneLoadedSignal, _gamePausedSignal, _gameQuitSignal, _logger);
}

void SceneManagerEvents::PostConstruct() {
    _logger->Log(typeName(), "Init");
    // Loaded once here and instantiated after each level load; an empty reference makes the
    // handler skip that step.
    _unloadWatcher = engine::Resources::LoadTemplate("Debug/OnSceneUnloadCrashToolsImpl");

    core::IApplicationEvents& events = core::GameApplication::Existing()->applicationEvents();
    events.LevelLoaded += {this, &SceneManagerEvents::OnLevelLoaded};
    LiveSceneManager().SceneLoaded += {this, &SceneManagerEvents::OnFirstSceneLoaded};
    events.Paused += {_gamePausedSignal.get(), &core::GamePausedSignal::Dispatch};
    events.Quit += {_gameQuitSignal.get(), &core::GameQuitSignal::Dispatch};
}

void SceneManagerEvents::OnLevelLoaded(int /*buildIndex*/) {
    if (_crashTools) _crashTools->AddBreadCrumb("On scene loaded: " + engine::Scenes::activeName());
    _sceneLoadedSignal->Dispatch(engine::Scenes::activeName());
    if (_unloadWatcher) engine::Instantiate(_unloadWatcher);
}

void SceneManagerEvents::OnFirstSceneLoaded(const std::string& sceneName) {
    // Unsubscribed before the dispatch, so that a listener which loads a further scene from within
    // it does not bring this handler in again.
    LiveSceneManager().SceneLoaded -= {this, &SceneManagerEvents::OnFirstSceneLoaded};
    if (_crashTools) _crashTools->AddBreadCrumb("On FIRST scene loaded: " + sceneName);
    _firstSceneLoadedSignal->Dispatch(sceneName);
}

}  // namespace glitzway::presentation

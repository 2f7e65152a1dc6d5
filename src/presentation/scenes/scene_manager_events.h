#pragma once

#include "core/lifecycle/lifecycle_signals.h"
#include "engine/base/log.h"
#include "engine/injection/injector.h"
#include "engine/scene/game_object.h"

namespace glitzway::presentation {

/// After every load of a scene, whoever asked for it. With the scene's name.
struct SceneLoadedSignal : engine::Signal<std::string> {};

/// Where notes go that would explain a crash.
class IBreadCrumbs {
public:
    virtual ~IBreadCrumbs() = default;
    virtual void AddBreadCrumb(const std::string& crumb) = 0;
};

/// Turns the kernel's and the scene manager's events into signals, and leaves a bread crumb for each scene.
class SceneManagerEvents : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    void SetCrashTools(engine::Ref<IBreadCrumbs> crashTools) { _crashTools = crashTools; }

private:
    void OnLevelLoaded(int buildIndex);
    void OnFirstSceneLoaded(const std::string& sceneName);

    engine::Injected<SceneLoadedSignal> _sceneLoadedSignal;
    engine::Injected<core::FirstSceneLoadedSignal> _firstSceneLoadedSignal;
    engine::Injected<core::GamePausedSignal> _gamePausedSignal;
    engine::Injected<core::GameQuitSignal> _gameQuitSignal;
    engine::Injected<engine::Logger> _logger;
    engine::Ref<IBreadCrumbs> _crashTools;
    engine::Ref<engine::GameObject> _unloadWatcher;
};

}  // namespace glitzway::presentation

#include "presentation/scenes/engine_scene_manager.h"

#include "core/kernel/game_application.h"
#include "engine/scene/scenes.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

void EngineSceneManager::SwitchScene(const std::string& newScene, PreloadList preloadActions) {
    core::GameApplication::Existing()->StartCoroutine(Switch(newScene, std::move(preloadActions)));
}

core::TaskPtr EngineSceneManager::GetAdditiveLoader(const std::string& sceneName, engine::Ref<SceneTransition>,
                                                    Removals) {
    std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(sceneName, engine::LoadMode::Additive);
    load->allowSceneActivation = false;
    core::TaskPtr task = core::GameApplication::Existing()->FromAsyncOperation([load] {
        load->allowSceneActivation = true;
        return load;
    });
    task->SetName("load scene " + sceneName);
    return task;
}

engine::Coroutine EngineSceneManager::Switch(std::string newScene, PreloadList preloadActions) {
    SceneRequested(newScene);
    for (engine::Coroutine preload = PreloadActions(preloadActions, asyncLoading); preload.Step();)
        co_yield preload.current();

    util::CoreLogger::LogNotice("EngineSceneManager", "switching to scene " + newScene);
    if (!asyncLoading) engine::Scenes::Load(newScene);
    SceneLoadStarted(newScene);
    if (asyncLoading) engine::Scenes::LoadAsync(newScene);
}

}  // namespace glitzway::presentation

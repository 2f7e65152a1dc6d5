#include "presentation/scenes/scene_manager.h"

#include "presentation/scenes/scene_controller.h"
#include "presentation/scenes/scene_loader_task.h"
#include "presentation/scenes/scene_log.h"
#include "presentation/transitions/scene_transition.h"

namespace glitzway::presentation {

void StringPair::Describe(engine::Fields& fields) {
    fields("First", First);
    fields("Second", Second);
}

void SceneManager::Describe(engine::Fields& fields) {
    fields("defaultSceneTransition", defaultSceneTransition);
    fields("sceneMapping", sceneMapping);
    fields("sceneUnloadTimeout", sceneUnloadTimeout);
    fields("asyncLoading", asyncLoading);
    fields("asyncPreloading", asyncPreloading);
    fields("additiveLoaderWatermark", additiveLoaderWatermark);
    fields("additiveLoaderDelay", additiveLoaderDelay);
}

void SceneManager::SwitchScene(const std::string& newScene, PreloadList preloadActions) {
    std::string mapped = newScene;
    for (const StringPair& pair : sceneMapping) {
        if (pair.First == newScene) mapped = pair.Second;
    }
    SceneLog::Debug("requested scene {} (mapped to {})", newScene, mapped);
    SceneRequested(mapped);
    GetLoader(mapped, nullptr, std::move(preloadActions))->Start();
}

core::TaskPtr SceneManager::GetAdditiveLoader(const std::string& sceneName,
                                              engine::Ref<SceneTransition> sceneTransition, Removals /*removals*/) {
    util::CoreLogger::LogWarning("additive loading is not supported: the scene will replace the present one");
    return std::make_shared<SceneLoaderTask>(*this, sceneName, sceneTransition, PreloadList());
}

std::optional<std::string> SceneManager::PendingLoad() const {
    return _pendingLoad ? std::optional(_pendingLoad->SceneName()) : std::nullopt;
}

std::shared_ptr<ISceneLoaderTask> SceneManager::GetLoader(const std::string& sceneName,
                                                          engine::Ref<SceneTransition> sceneTransition,
                                                          PreloadList preloadActions) {
    auto loader = std::make_shared<SceneLoaderTask>(*this, sceneName, sceneTransition, std::move(preloadActions));
    loader->Done += {this, [this, sceneName](core::TaskEnding ending) {
                         if (!core::IsOk(ending)) return;
                         SceneLog::Debug("loaded scene {}", sceneName);
                         SceneLoaded(sceneName);
                     }};
    return loader;
}

void SceneManager::HookTransition(SceneTransition& transition) {
    auto relay = [this](engine::Event<SceneTransition&>& from, engine::Event<std::string>& to, std::string_view what) {
        from += {this, [&to, what](SceneTransition&) {
                     SceneLog::Info("scene manager received {} event", what);
                     engine::Ref<core::ISceneController> controller = SceneController::Current();
                     to(controller ? controller->SceneName() : "<unknown>");
                 }};
    };
    relay(transition.StartTransitionOut, TransitionOutStarted, "start transition out");
    relay(transition.EndTransitionOut, TransitionOutEnded, "end transition out");
    relay(transition.StartTransitionIn, TransitionInStarted, "start transition in");
    relay(transition.EndTransitionIn, TransitionInEnded, "end transition in");
}

}  // namespace glitzway::presentation

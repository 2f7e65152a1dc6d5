#pragma once

#include "presentation/scenes/i_scene_manager.h"

namespace glitzway::presentation {

/// The scene manager of a kernel that carries no other. It just loads: no transition, no hand-shake with the scene, no
/// ordering of requests, and no `SceneLoaded`.
class EngineSceneManager : public core::NullService, public ISceneManager {
public:
    bool asyncLoading = true;

    using ISceneManager::SwitchScene;
    void SwitchScene(const std::string& newScene, PreloadList preloadActions) override;
    /// The load begins at once, but the scene appears only when the task is started.
    core::TaskPtr GetAdditiveLoader(const std::string& sceneName, engine::Ref<SceneTransition>, Removals) override;
    std::optional<std::string> PendingLoad() const override { return std::nullopt; }

private:
    engine::Coroutine Switch(std::string newScene, PreloadList preloadActions);
};

}  // namespace glitzway::presentation

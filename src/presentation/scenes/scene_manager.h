#pragma once

#include <memory>

#include "presentation/scenes/i_scene_manager.h"

namespace glitzway::presentation {

class ISceneLoaderTask;

struct StringPair {
    std::string First;
    std::string Second;

    void Describe(engine::Fields& fields);
};

/// Switches scenes one at a time, in the order asked: a copy of the transition covers the change, and the scene being
/// left gets a few seconds to run its exits.
class SceneManager : public core::MonoService, public ISceneManager {
public:
    engine::Ref<SceneTransition> defaultSceneTransition;
    /// A request for `First` loads `Second`.
    std::vector<StringPair> sceneMapping;
    /// In seconds of real time.
    float sceneUnloadTimeout = 5;
    bool asyncLoading = false;
    /// Whether the waits of preload actions are honoured.
    bool asyncPreloading = true;
    /// For `AdditiveSceneLoaderTask`.
    float additiveLoaderWatermark = 0.9f;
    float additiveLoaderDelay = 1;

    void Describe(engine::Fields& fields) override;

    using ISceneManager::SwitchScene;
    void SwitchScene(const std::string& newScene, PreloadList preloadActions) override;
    /// Only an ordinary switch, which raises no `SceneLoaded`.
    core::TaskPtr GetAdditiveLoader(const std::string& sceneName, engine::Ref<SceneTransition> sceneTransition,
                                    Removals removals) override;
    std::optional<std::string> PendingLoad() const override;
    void QueueLoadAction(core::TaskPtr action) override { _loadActions.push_back(std::move(action)); }

    /// Not started. An empty transition means the default one.
    std::shared_ptr<ISceneLoaderTask> GetLoader(const std::string& sceneName,
                                                engine::Ref<SceneTransition> sceneTransition,
                                                PreloadList preloadActions);

private:
    friend class ISceneLoaderTask;
    friend class SceneLoaderTask;

    void HookTransition(SceneTransition& transition);

    engine::Ref<ISceneLoaderTask> _pendingLoad;
};

}  // namespace glitzway::presentation

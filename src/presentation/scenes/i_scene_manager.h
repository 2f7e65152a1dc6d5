#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/kernel/scene_contracts.h"
#include "core/services/service.h"

namespace glitzway::presentation {

class SceneTransition;

using PreloadList = std::vector<core::ActionPtr>;
using Removals = std::vector<engine::Ref<engine::GameObject>>;

/// Replaces the present scene by another. Every event carries a scene's name.
class ISceneManager : public virtual core::IService, public core::ISceneSwitcher {
public:
    engine::Event<std::string> SceneRequested;
    engine::Event<std::string> SceneLoadStarted;
    engine::Event<std::string> SceneLoaded;
    engine::Event<std::string> TransitionOutStarted;
    engine::Event<std::string> TransitionOutEnded;
    engine::Event<std::string> TransitionInStarted;
    engine::Event<std::string> TransitionInEnded;

    /// The actions run, in order, just before the engine loads the scene.
    virtual void SwitchScene(const std::string& newScene, PreloadList preloadActions) = 0;
    void SwitchScene(const std::string& newScene) final { SwitchScene(newScene, {}); }

    /// The caller starts the task.
    virtual core::TaskPtr GetAdditiveLoader(const std::string& sceneName, engine::Ref<SceneTransition> sceneTransition,
                                            Removals removals) = 0;
    /// The scene that the latest switch is going to, while that runs.
    virtual std::optional<std::string> PendingLoad() const = 0;

    virtual void QueueLoadAction(core::TaskPtr /*action*/) {}
    const std::vector<core::TaskPtr>& LoadActions() const { return _loadActions; }

protected:
    /// One after another. Unless `honourWaits`, all within its first step. An exception reaches whoever steps it.
    static engine::Coroutine PreloadActions(PreloadList actions, bool honourWaits);

    std::vector<core::TaskPtr> _loadActions;
};

}  // namespace glitzway::presentation

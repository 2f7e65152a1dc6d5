#pragma once

#include "core/tasks/controller_task.h"
#include "presentation/scenes/scene_log.h"
#include "presentation/scenes/scene_manager.h"

namespace glitzway::presentation {

/// One switch. It waits for a pending switch to another scene, and ends at once beside one to the same scene.
class ISceneLoaderTask : public core::ControllerTask {
public:
    const std::string& SceneName() const { return _sceneName; }

protected:
    ISceneLoaderTask(SceneManager& sceneManager, std::string sceneName, engine::Ref<SceneTransition> sceneTransition);

    void InvokeDone(core::TaskEnding ending) final;
    /// The switch itself, once it is this task's turn.
    virtual engine::Coroutine Load() = 0;
    /// A copy of the transition that survives the load. Empty when there is none to copy.
    engine::Ref<SceneTransition> CopyTransition() const;

    engine::Ref<SceneManager> _sceneManager;
    engine::Ref<SceneTransition> _sceneTransition;
    std::string _sceneName;

private:
    engine::Coroutine Controller() final;
};

class SceneLoaderTask final : public ISceneLoaderTask {
public:
    SceneLoaderTask(SceneManager& sceneManager, std::string sceneName, engine::Ref<SceneTransition> sceneTransition,
                    PreloadList preloadActions);

    engine::Event<> SceneLoadStarted;

private:
    engine::Coroutine Load() override;
    engine::Coroutine LeaveScene(engine::Ref<core::ISceneController> controller);
    void InjectTransition(core::ISceneController& controller);
    void OnCancel() override;

    PreloadList _preloadActions;
};

/// Adds a scene to the present one behind the transition, and then destroys the objects that it replaces.
class AdditiveSceneLoaderTask final : public ISceneLoaderTask {
public:
    AdditiveSceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                            engine::Ref<SceneTransition> sceneTransition, Removals removals);

private:
    engine::Coroutine Load() override;
    void OnCancel() override { _cancel = true; }

    Removals _removals;
    bool _cancel = false;
};

}  // namespace glitzway::presentation

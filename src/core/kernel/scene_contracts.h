#pragma once

#include <string>

#include "core/tasks/task_queue.h"

/// What the kernel needs of the layer that presents scenes, which implements these.
namespace glitzway::core {

/// Something that must run before its scene is unloaded.
class ISceneExit {
public:
    virtual ~ISceneExit() = default;
    virtual RoutineFactory ExitSequence() = 0;
};

/// Speaks for the present scene. The kernel stands in while a scene has none of its own.
class ISceneController {
public:
    virtual ~ISceneController() = default;

    virtual std::string SceneName() const = 0;
    /// False when the exit will not be run.
    virtual bool AddExit(engine::Ref<ISceneExit> exit) = 0;
    virtual void PrepareToUnload() = 0;
    virtual bool ReadyToUnload() const = 0;
    virtual void OnSceneClosing() = 0;

    virtual engine::Transform& rootTransform() = 0;
    virtual IDispatcher& dispatcher() = 0;
    virtual ITaskFactory& taskFactory() = 0;
    virtual ICoroutineFactory& coroutineFactory() = 0;
};

/// The part of a scene manager that the bootstrap uses.
class ISceneSwitcher {
public:
    virtual ~ISceneSwitcher() = default;
    virtual void SwitchScene(const std::string& newScene) = 0;
};

/// The part of an asset manager that the object pool uses.
class ITemplateLibrary {
public:
    virtual ~ITemplateLibrary() = default;
    /// Empty when there is none of that name.
    virtual engine::Ref<engine::GameObject> GetTemplate(const std::string& name) = 0;
};

/// The part of a splash screen that the bootstrap uses: a queue that says when it has been shown and has run dry.
class SplashQueue : public TaskQueue {
public:
    engine::Event<> Done;
};

}  // namespace glitzway::core

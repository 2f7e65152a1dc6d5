#pragma once

#include "core/tasks/task.h"
#include "engine/routines/coroutine.h"

namespace glitzway::core {

class ITaskFactory;

/// The base of a task whose work is its own `Controller` routine. The routine may end the task as it likes by calling
/// `InvokeDone` and returning; if it just runs out, the task ends `Done`. A timeout is that of a `CoroutineTask`.
class ControllerTask : public BaseTask {
public:
    engine::Event<> Starting;

    TaskEnding Handle() override;

protected:
    /// Runs on the kernel.
    ControllerTask();
    explicit ControllerTask(engine::Ref<ITaskFactory> taskFactory) : _taskFactory(taskFactory) {}

    virtual engine::Coroutine Controller() = 0;
    void OnStart(float timeout) override;
    void InvokeStarting();

    float _timeout = kNoTimeout;

private:
    engine::Ref<ITaskFactory> _taskFactory;
};

}  // namespace glitzway::core

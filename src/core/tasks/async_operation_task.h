#pragma once

#include <functional>
#include <memory>

#include "core/tasks/controller_task.h"

namespace glitzway::core {

using OperationPtr = std::shared_ptr<engine::Operation>;
using OperationFactory = std::function<OperationPtr()>;

/// Waits for an operation of the engine, which it obtains once, when it first runs. It cannot be cancelled. A timeout
/// is in real time and only a negative one is none: 0 ends the task at its first step.
class AsyncOperationTask : public ControllerTask {
public:
    AsyncOperationTask(engine::Ref<ITaskFactory> taskFactory, OperationFactory operationFactory, std::string name);

    /// Operations advance between frames only, so one that is not done yet answers `Timeout`. The state is left alone.
    TaskEnding Handle() override;

private:
    engine::Coroutine Controller() override;
    void OnCancel() override {}
    void Begin();

    OperationFactory _operationFactory;
    OperationPtr _operation;
};

namespace Progress {
/// Reads the operation's own progress at each call.
std::shared_ptr<IProgress> FromAsyncOperation(OperationPtr operation);
}  // namespace Progress

}  // namespace glitzway::core

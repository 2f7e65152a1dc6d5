#include "core/tasks/async_operation_task.h"

#include "engine/base/time.h"

namespace glitzway::core {
namespace {

class AsyncOperationProgress : public IProgress {
public:
    explicit AsyncOperationProgress(OperationPtr operation) : _operation(std::move(operation)) {}
    float Progress() const override { return _operation->progress(); }

private:
    OperationPtr _operation;
};

}  // namespace

AsyncOperationTask::AsyncOperationTask(engine::Ref<ITaskFactory> taskFactory, OperationFactory operationFactory,
                                       std::string name)
    : ControllerTask(taskFactory), _operationFactory(std::move(operationFactory)) {
    _name = std::move(name);
}

void AsyncOperationTask::Begin() {
    _startTime = engine::Time::realtimeSinceStartup();
    if (!_operation) _operation = _operationFactory();
}

engine::Coroutine AsyncOperationTask::Controller() {
    Begin();
    do {
        if (_timeout >= 0 && engine::Time::realtimeSinceStartup() - _startTime >= _timeout) {
            InvokeDone(TaskEnding::Timeout);
            co_return;
        }
        co_yield engine::NextFrame{};
    } while (!_operation->isDone());
}

TaskEnding AsyncOperationTask::Handle() {
    Begin();
    return _operation->isDone() ? TaskEnding::Done : TaskEnding::Timeout;
}

std::shared_ptr<IProgress> Progress::FromAsyncOperation(OperationPtr operation) {
    return std::make_shared<AsyncOperationProgress>(std::move(operation));
}

}  // namespace glitzway::core

#pragma once

#include <string>
#include <vector>

#include "core/dispatch/coroutine_factory.h"
#include "core/tasks/async_operation_task.h"
#include "core/tasks/coroutine_task.h"

namespace glitzway::core {

/// Makes tasks, and leaves it to the caller to start them.
class ITaskFactory {
public:
    virtual ~ITaskFactory() = default;

    /// Ends once `poller` answers true.
    virtual TaskPtr FromPredicate(Predicate poller, std::string name) = 0;
    virtual TaskPtr FromAsyncOperation(OperationFactory operationFactory) = 0;
    virtual TaskPtr FromAsyncOperation(OperationPtr operation) = 0;
    /// A new task that ends at its first step.
    virtual TaskPtr NullTask() = 0;
    virtual TaskPtr GetWaiter(float time, int frames) = 0;
    virtual TaskPtr Serialize(std::vector<TaskPtr> tasks) = 0;
    /// Starts all at once and ends when all have, whatever their endings. Cancelling it leaves them running.
    virtual TaskPtr Parallelize(std::vector<TaskPtr> tasks) = 0;
    virtual TaskPtr FromEnumerableAction(RoutineFactory serialAction) = 0;
    virtual TaskPtr FromEnumerableAction(ActionPtr serialAction) = 0;
};

/// The base of the framework's main behaviours. The tasks that one makes run on it, and stop when it is destroyed.
class TaskFactory : public CoroutineFactory, public ITaskFactory {
public:
    /// Handed to every task made from an action or a routine.
    ExceptionHandling exceptionHandling = ExceptionHandling::ReportAsError;

    void Describe(engine::Fields& fields) override;

    TaskPtr FromPredicate(Predicate poller, std::string name) override;
    TaskPtr FromAsyncOperation(OperationFactory operationFactory) final;
    TaskPtr FromAsyncOperation(OperationPtr operation) final;
    TaskPtr NullTask() final;
    TaskPtr GetWaiter(float time, int frames) final;
    TaskPtr Serialize(std::vector<TaskPtr> tasks) final;
    TaskPtr Parallelize(std::vector<TaskPtr> tasks) final;
    TaskPtr FromEnumerableAction(RoutineFactory serialAction) final;
    TaskPtr FromEnumerableAction(ActionPtr serialAction) final;

    template <class T>
    std::shared_ptr<IResultTask<T>> FromEnumerableAction(std::shared_ptr<EnumerableAction::ResultAction<T>> action) {
        auto task = std::make_shared<CoroutineResultTask<T>>(this, action);
        task->exceptionHandling = exceptionHandling;
        return task;
    }

protected:
    TaskFactory() = default;

    static engine::Coroutine WaitOnCondition(Predicate poller);
};

}  // namespace glitzway::core

/*
 * Builds each kind of task and binds it to the behaviour whose coroutines will run it. Most
 * methods narrow down to the `FromEnumerableAction` that takes an `ActionPtr`: predicates and
 * parallel groups are first wrapped as routine factories, then as actions. Waiters, serialized
 * tasks and async operations have task classes of their own and bypass that path, so
 * `exceptionHandling` is not handed to them here.
 */
#include "core/tasks/task_factory.h"

#include <algorithm>

#include "core/kernel/game_application.h"
#include "core/tasks/serialized_task.h"
#include "core/tasks/task_watch.h"
#include "core/tasks/wait_task.h"

namespace glitzway::core {
namespace {

engine::Coroutine StartParallelTasks(std::vector<TaskPtr> tasks) {
    // Sized once, before any start: the `Done` handlers point at these elements, so the vector
    // must not grow or move them afterwards. With no tasks the wait below is over at the first
    // step.
    std::vector<TaskWatch> members(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) members[i].Start(*tasks[i]);
    while (!std::ranges::all_of(members, &TaskWatch::ended)) co_yield engine::NextFrame{};
}

}  // namespace

void TaskFactory::Describe(engine::Fields& fields) {
    CoroutineFactory::Describe(fields);
    fields("exceptionHandling", exceptionHandling);
}

engine::Coroutine TaskFactory::WaitOnCondition(Predicate poller) {
    return EnumerableAction::WaitForPredicate(std::move(poller), kNoTimeout);
}

TaskPtr TaskFactory::FromPredicate(Predicate poller, std::string name) {
    // The lambda keeps `poller` and passes a copy to each routine, so every run polls afresh. The
    // action made from it has an empty name, hence the separate `SetName`.
    TaskPtr task = FromEnumerableAction([poller] { return WaitOnCondition(poller); });
    task->SetName(std::move(name));
    return task;
}

TaskPtr TaskFactory::FromAsyncOperation(OperationFactory operationFactory) {
    // The operation may be the very scene load that destroys this factory, so the kernel does the waiting.
    engine::Ref<GameApplication> kernel = GameApplication::Existing();
    return std::make_shared<AsyncOperationTask>(kernel ? kernel.get() : this, std::move(operationFactory), "");
}

TaskPtr TaskFactory::FromAsyncOperation(OperationPtr operation) {
    // Every run gets this same operation, unlike the overload above, whose factory can begin a new
    // one.
    return FromAsyncOperation([operation] { return operation; });
}

TaskPtr TaskFactory::NullTask() {
    // `FromPredicate` is virtual, so a subclass that overrides it also decides where this task
    // goes.
    return FromPredicate([] { return true; }, "NullTask");
}

TaskPtr TaskFactory::GetWaiter(float time, int frames) {
    return std::make_shared<WaitTask>(this, time, frames);
}

TaskPtr TaskFactory::Serialize(std::vector<TaskPtr> tasks) {
    return std::make_shared<SerializedTask>(this, std::move(tasks));
}

TaskPtr TaskFactory::Parallelize(std::vector<TaskPtr> tasks) {
    int count = static_cast<int>(tasks.size());
    // The number of tasks doubles as the estimate of iterations.
    return FromEnumerableAction(EnumerableAction::Create([tasks] { return StartParallelTasks(tasks); }, count,
                                                         fmt::format("parallelization of {} tasks", count)));
}

TaskPtr TaskFactory::FromEnumerableAction(RoutineFactory serialAction) {
    return FromEnumerableAction(EnumerableAction::Create(std::move(serialAction)));
}

TaskPtr TaskFactory::FromEnumerableAction(ActionPtr serialAction) {
    auto task = std::make_shared<CoroutineTask>(this, std::move(serialAction));
    // Copied at creation: a later change of the factory's setting does not reach tasks made before
    // it.
    task->exceptionHandling = exceptionHandling;
    return task;
}

}  // namespace glitzway::core

/*
 * Runs a list of member tasks from a single coroutine, `Controller`, which serves both ways of
 * running. `OnStart` hands it to the coroutine factory to be stepped by frames, while `Handle`
 * takes all its steps on the spot. Each member is started through a fresh `TaskWatch` and polled
 * until that watch has heard an ending.
 */
#include "core/tasks/serialized_task.h"

#include "core/dispatch/coroutine_factory.h"
#include "core/tasks/task_watch.h"
#include "engine/base/time.h"

namespace glitzway::core {

SerializedTask::SerializedTask(engine::Ref<ICoroutineFactory> coroutineFactory, std::vector<TaskPtr> tasks)
    : _coroutineFactory(coroutineFactory), _tasks(std::move(tasks)) {
    _name = "serialized task";
}

void SerializedTask::OnStart(float timeout) {
    _startTime = engine::Time::realtimeSinceStartup();
    // A start at 100 with a timeout of 5 gives a deadline of 105. The initial value is the largest
    // float, which the clock does not reach.
    if (timeout > 0) _deadLine = _startTime + timeout;
    _coroutineFactory->StartCoroutine(Controller(shared_from_this()));
}

TaskEnding SerializedTask::Handle() {
    TaskPtr self = shared_from_this();
    RunToEnd(Controller(self));
    return _ending;
}

void SerializedTask::InvokeDone(TaskEnding ending) {
    _ending = ending;
    Done(ending);
    _taskState = TaskState::Done;
}

engine::Coroutine SerializedTask::Controller([[maybe_unused]] TaskPtr keepAlive) {
    _taskState = TaskState::Started;
    for (const TaskPtr& task : _tasks) {
        TaskWatch member;
        member.Start(*task);
        while (!member.ended()) {
            // Looked at only while a member is running. When both conditions hold, the ending is
            // `Cancelled`.
            if (_cancel || engine::Time::realtimeSinceStartup() > _deadLine) {
                task->Cancel();
                InvokeDone(_cancel ? TaskEnding::Cancelled : TaskEnding::Timeout);
                co_return;
            }
            co_yield engine::NextFrame{};
        }
        co_yield engine::NextFrame{};
    }
    InvokeDone(TaskEnding::Done);
}

}  // namespace glitzway::core

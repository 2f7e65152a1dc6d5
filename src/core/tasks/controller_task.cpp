#include "core/tasks/controller_task.h"

#include "core/kernel/game_application.h"
#include "engine/base/time.h"

namespace glitzway::core {

ControllerTask::ControllerTask() : ControllerTask(GameApplication::Instance()->taskFactory()) {}

void ControllerTask::OnStart(float timeout) {
    _timeout = timeout;
    _startTime = engine::Time::realtimeSinceStartup();
    InvokeStarting();
    // The inner task owns this one through its handler, for as long as it runs.
    _taskFactory->FromEnumerableAction([this] { return Controller(); })
        ->Start([this, keepAlive = shared_from_this()](TaskEnding ending) { InvokeDone(ending); }, timeout);
}

void ControllerTask::InvokeStarting() {
    _taskState = TaskState::Started;
    Starting();
}

TaskEnding ControllerTask::Handle() {
    TaskPtr keepAlive = shared_from_this();
    _taskState = TaskState::Started;
    RunToEnd(Controller());
    InvokeDone(TaskEnding::Done);
    return _ending;
}

}  // namespace glitzway::core

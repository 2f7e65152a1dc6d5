#include "core/tasks/task.h"

namespace glitzway::core {

TaskPtr ITask::Start(float timeout) {
    TaskPtr self = shared_from_this();  // A handler may drop the last owner before this returns.
    OnStart(timeout);
    return self;
}

TaskPtr ITask::Start(const EndingHandler& resultHandler, float timeout) {
    Done += resultHandler;
    return Start(timeout);
}

void ITask::Cancel(const EndingHandler& resultHandler) {
    if (resultHandler) Done += resultHandler;
    OnCancel();
}

void BaseTask::InvokeDone(TaskEnding ending) {
    if (IsDone(_taskState)) return;
    _taskState = TaskState::Done;
    _ending = ending;
    Done(ending);
}

}  // namespace glitzway::core

#pragma once

#include <limits>
#include <vector>

#include "core/tasks/task.h"
#include "engine/routines/coroutine.h"

namespace glitzway::core {

class ICoroutineFactory;

/// Runs tasks one after another, whatever their endings, with one frame after each. Cancelling it, or its timeout (in
/// real time; 0 or less is none), cancels the running member and drops the rest. Its handlers still see it `Started`.
class SerializedTask : public BaseTask {
public:
    SerializedTask(engine::Ref<ICoroutineFactory> coroutineFactory, std::vector<TaskPtr> tasks);

    TaskEnding Handle() override;

private:
    void OnStart(float timeout) override;
    void OnCancel() override { _cancel = true; }
    void InvokeDone(TaskEnding ending) override;
    engine::Coroutine Controller(TaskPtr keepAlive);

    engine::Ref<ICoroutineFactory> _coroutineFactory;
    std::vector<TaskPtr> _tasks;
    bool _cancel = false;
    float _deadLine = std::numeric_limits<float>::max();
};

}  // namespace glitzway::core

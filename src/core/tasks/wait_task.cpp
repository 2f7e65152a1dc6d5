/*
 * Waits by means of one coroutine, which `OnStart` leaves to the coroutine factory and `Handle`
 * runs through at once. Progress is worked out from the clock whenever it is asked for.
 */
#include "core/tasks/wait_task.h"

#include <algorithm>

#include "core/dispatch/coroutine_factory.h"
#include "engine/base/time.h"

namespace glitzway::core {
namespace {

/// A task's progress when it is done.
constexpr float kComplete = 1;

}  // namespace

void WaitTask::OnStart(float /*timeout*/) {
    _taskState = TaskState::Started;
    _startTime = engine::Time::realtimeSinceStartup();
    _coroutineFactory->StartCoroutine(Wait(shared_from_this()));
}

TaskEnding WaitTask::Handle() {
    _taskState = TaskState::Started;
    RunToEnd(Wait(shared_from_this()));
    return TaskEnding::Done;
}

float WaitTask::Progress() const {
    if (_time <= 0) return kComplete;
    // Started at 10 with `_time` 4, it gives 0.5 at 12. The cap holds it at 1 while the frames are
    // counted.
    return std::min((engine::Time::realtimeSinceStartup() - _startTime) / _time, kComplete);
}

engine::Coroutine WaitTask::Wait([[maybe_unused]] TaskPtr keepAlive) {
    // With no time and no frames, nothing is yielded and the task ends at its first step.
    if (_time > 0) co_yield engine::Seconds{_time};
    for (int frame = 0; frame < _frames; ++frame) co_yield engine::NextFrame{};
    InvokeDone(TaskEnding::Done);
}

}  // namespace glitzway::core

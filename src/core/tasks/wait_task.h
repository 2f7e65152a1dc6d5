#pragma once

#include "core/tasks/task.h"
#include "engine/routines/coroutine.h"

namespace glitzway::core {

class ICoroutineFactory;

/// Waits some seconds of game time and then some frames. It can be neither cancelled nor timed out.
class WaitTask : public BaseTask {
public:
    WaitTask(engine::Ref<ICoroutineFactory> coroutineFactory, float time, int frames)
        : _coroutineFactory(coroutineFactory), _time(time), _frames(frames) {}

    TaskEnding Handle() override;
    float Progress() const override;

private:
    void OnStart(float timeout) override;
    void OnCancel() override {}
    engine::Coroutine Wait(TaskPtr keepAlive);

    engine::Ref<ICoroutineFactory> _coroutineFactory;
    float _time;
    int _frames;
};

}  // namespace glitzway::core

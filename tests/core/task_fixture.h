#pragma once

#include <gmock/gmock.h>

#include "core/tasks/task_factory.h"
#include "support/engine_test.h"

namespace glitzway::tests {

/// Counts its steps, and throws in the last one if asked to.
inline engine::Coroutine CountSteps(int* taken, int steps, bool throws) {
    while (++*taken < steps) co_yield engine::NextFrame{};
    if (throws) throw std::runtime_error("broken work");
}

class TaskFixture : public EngineTest {
protected:
    struct Factory : core::TaskFactory {};

    static core::RoutineFactory Work(int& taken, int steps, bool throws = false) {
        return [&taken, steps, throws] { return CountSteps(&taken, steps, throws); };
    }

    core::ITask::EndingHandler Record() {
        return [this](core::TaskEnding ending) { endings.push_back(ending); };
    }

    /// Steps until something has been recorded, and answers how many frames that took.
    int FramesUntilEnding() {
        int frames = 0;
        for (; endings.empty() && frames < 1000; ++frames) Step();
        return frames;
    }

    engine::Ref<Factory> factory = Spawn<Factory>();
    std::vector<core::TaskEnding> endings;
};

}  // namespace glitzway::tests

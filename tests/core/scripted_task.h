#pragma once

#include "core/tasks/task_factory.h"

namespace glitzway::tests {

/// An initialiser that takes a frame and then ends as it was told to.
class ScriptedTask : public core::ControllerTask {
public:
    ScriptedTask(core::ITaskFactory& factory, core::TaskEnding ending) : ControllerTask(factory), _planned(ending) {}

private:
    void OnCancel() override {}

    engine::Coroutine Controller() override {
        co_yield engine::NextFrame{};
        InvokeDone(_planned);
    }

    core::TaskEnding _planned;
};

}  // namespace glitzway::tests

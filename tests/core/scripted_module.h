#pragma once

#include "core/modules/module_container.h"
#include "core/scripted_task.h"

namespace glitzway::tests {

/// Writes its letter to the story when it begins to initialise, a "/" when that ends, and a capital when it starts.
/// With no planned ending it has no initialiser.
template <char Letter>
struct ScriptedModule : engine::Behaviour, core::IModule {
    ScriptedModule(std::string& story, int stage, std::optional<core::TaskEnding> ending = core::TaskEnding::Done)
        : story(story), stage(stage), ending(ending) {}

    core::TaskPtr GetInitializer(core::IModuleContainer& container) override {
        if (!ending) return nullptr;
        story += Letter;
        auto task = std::make_shared<ScriptedTask>(container.taskFactory(), *ending);
        task->Done += [this](core::TaskEnding) { story += '/'; };
        return task;
    }

    void StartModule() override {
        story += static_cast<char>(Letter - 'a' + 'A');
        if (throwsAtStart) throw std::runtime_error("will not start");
    }

    int Stage() const override { return stage; }

    std::string& story;
    int stage;
    std::optional<core::TaskEnding> ending;
    bool throwsAtStart = false;
};

}  // namespace glitzway::tests

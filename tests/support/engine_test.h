#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "support/temp_folder.h"

namespace glitzway::tests {

/// A running engine with no window and an empty scene: the real package, a fresh data folder, virtual clocks and a
/// fixed seed. An exception that leaves a callback fails the test, unless the test takes it from the console first.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts a new engine on the same data folder, with `settings` as they are now.
    void Restart();
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    /// Describes a template as JSON, makes it loadable by name, and answers it.
    static engine::Ref<engine::GameObject> DefineTemplate(std::string_view name, std::string_view json);
    /// Loads a scene whose `objects` are given as JSON, which takes one step. It has woken but not started.
    void LoadScene(std::string_view name, std::string_view objectsJson);

    /// A component on a new object of its own.
    template <class T, class... Args>
    static engine::Ref<T> Spawn(Args&&... arguments) {
        return engine::GameObject::Create(engine::ShortTypeName(typeid(T)))
            ->AddComponent<T>(std::forward<Args>(arguments)...);
    }

    /// How many console lines hold the text.
    int Logged(std::string_view text) const;

    TempFolder dataFolder;
    engine::EngineSettings settings;
    std::vector<std::string> logLines;
    std::optional<engine::Engine> runningEngine;

private:
    void Begin();
};

}  // namespace glitzway::tests

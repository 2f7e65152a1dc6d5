/*
 * Keeps one engine running for a test and gathers what it writes to the console. The constructor
 * and `Restart` both start it through `Begin`, and time passes for it when a test steps it.
 * Uncaught exceptions are turned into test failures at a restart and at the end.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/net/web.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

namespace glitzway::tests {

// `dataFolder` is declared before `settings`, so its path exists when it is read here.
EngineTest::EngineTest()
    : settings{.dataFolder = dataFolder.path(),
               .strictChecks = true,
               .seed = 1,
               .virtualUtcStart = engine::DateTime(2026, 6, 15, 12)} {
    Begin();
}

EngineTest::~EngineTest() {
    for (const std::string& report : engine::Console().TakeUncaught()) ADD_FAILURE() << "uncaught in " << report;
    // Takes the place of the handler from `Begin`, which captures `this`. This one captures
    // nothing, so it can stay in the console after the fixture is gone.
    engine::Console().SetHandler([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Exception) ADD_FAILURE() << "uncaught at shut-down in " << line;
    });
    runningEngine.reset();
    // Asked after the engine has gone, so that a failure during shut-down prints the log too.
    if (HasFailure()) fmt::print(stderr, "The console:\n{}\n", fmt::join(logLines, "\n"));
}

// `logLines` is not cleared, so after a restart `Logged` still counts lines from before it.
void EngineTest::Begin() {
    runningEngine.emplace(settings);
    engine::Console().SetHandler([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

void EngineTest::Restart() {
    runningEngine->Quit();
    // Read after `Quit`, so exceptions from quit callbacks count as well.
    for (const std::string& report : engine::Console().TakeUncaught()) ADD_FAILURE() << "uncaught in " << report;
    runningEngine.reset();
    Begin();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runningEngine->Step();
        // A real server answers in real time, and must not be timed out by a clock that races.
        if (engine::Static<engine::Web>().hasSocketTransfers()) {
            std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::kStep));
        }
    }
}

// Rounds to whole frames: a time well under half a step runs none.
void EngineTest::StepSeconds(float seconds) {
    Step(engine::RoundToInt(seconds * engine::Time::kStepsPerSecond));
}

engine::Ref<engine::GameObject> EngineTest::DefineTemplate(std::string_view name, std::string_view json) {
    return engine::Resources::AddTemplate(name, engine::ParseJson(json));
}

void EngineTest::LoadScene(std::string_view name, std::string_view objectsJson) {
    engine::Scenes::Define(name, {{"objects", engine::ParseJson(objectsJson)}});
    engine::Scenes::Load(name);
    Step();
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const auto& line) { return engine::Contains(line, text); }));
}

}  // namespace glitzway::tests

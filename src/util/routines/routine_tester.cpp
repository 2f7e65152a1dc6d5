/*
 * Starts and destroys a sample routine from key presses and logs what happens. Update and
 * HandleKeysImmediate are separate key handlers that share testRoutine, and both start TestRoutine
 * with this object as its owner, so the run is dropped when the tester dies. testRoutine holds
 * only the latest run; starting another leaves the earlier one going.
 */
#include "util/routines/routine_tester.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "util/routines/routine_manager.h"

namespace glitzway::util {

namespace {

using engine::Input;
using engine::KeyCode;

constexpr float kStepSeconds = 1.f;

}  // namespace

void RoutineTester::Describe(engine::Fields& fields) {
    fields("target", target);
}

void RoutineTester::Update() {
    if (Input::GetKeyDown(KeyCode::Q)) testRoutine = RoutineManager::Core().startRoutine(*this, TestRoutine(target));
    // This leaves the handle set, so R still reports a routine afterwards.
    if (Input::GetKeyDown(KeyCode::D)) RoutineManager::destroyRoutine(testRoutine);
    if (Input::GetKeyDown(KeyCode::R)) engine::LogError("{}", testRoutine ? "Routine is not null" : "Routine is null");
}

void RoutineTester::HandleKeysImmediate() {
    if (Input::GetKeyDown(KeyCode::Q)) {
        engine::LogError("[INPUT] normal {}", engine::Time::time());
        testRoutine = RoutineManager::Core().startRoutine(*this, TestRoutine(target));
    }
    if (Input::GetKeyDown(KeyCode::R)) {
        engine::LogError("[INPUT] imeediate {}", engine::Time::time());
        testRoutine = RoutineManager::Core().startRoutineAsap(*this, TestRoutine(target));
    }
}

engine::Coroutine RoutineTester::TestRoutine(engine::Ref<engine::GameObject> target) {
    engine::LogError("[ROUTINE] bla bla bla {}", engine::Time::time());
    co_yield engine::Seconds{kStepSeconds};
    engine::LogError("[ROUTINE] bla bla bla {}", engine::Time::time());
    co_yield engine::Seconds{kStepSeconds};
    // With a first step at 10 seconds, the two lines above are logged at about 10 and 11, and the
    // loop starts at about 12. It has no exit, so the routine never counts as finished.
    for (;;) {
        if (target) target->transform().SetLocalScale(engine::Vec3(0));
        engine::LogError("huehuehue");
        co_yield engine::Seconds{kStepSeconds};
    }
}

}  // namespace glitzway::util

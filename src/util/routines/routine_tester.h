#pragma once

#include "engine/scene/behaviour.h"
#include "util/routines/routine.h"

namespace glitzway::util {

/// For developers trying the scheduler from the keyboard: Q starts a routine that logs its steps and then keeps
/// shrinking `target` to nothing, D destroys it, and R says whether a routine is held.
class RoutineTester : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Update() override;
    /// The same keys by another way: Q starts the routine normally, R starts it at once.
    void HandleKeysImmediate();

    engine::Ref<engine::GameObject> target;
    RoutineHandle testRoutine;

private:
    static engine::Coroutine TestRoutine(engine::Ref<engine::GameObject> target);
};

}  // namespace glitzway::util

/*
 * Points a routine at a new body and owner, and clears its flags and waits on Reset.
 */
#include "util/routines/routine.h"

namespace glitzway::util {

Routine& Routine::SetTo(RoutineSource source) {
    _fiberEnum = source.Begin();
    _owner = source.owner();
    // Moved last, because Begin and owner still read the source above.
    _fiberSource = std::move(source);
    return *this;
}

Routine& Routine::SetTo(const engine::Object& owner, engine::Coroutine run) {
    _fiberEnum = std::move(run);
    _owner = owner.lifetime();
    return *this;
}

void Routine::Reset() {
    paused = false;
    finished = false;
    _waitForFrame = 0;
    _waitForTime = 0;
}

}  // namespace glitzway::util

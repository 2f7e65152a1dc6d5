/*
 * Moves the pursuit between its states and runs the subclass's hook for the state entered; IDLE
 * has none.
 */
#include "runner/chasers/core_chaser_controller.h"

namespace glitzway::runner {

using enum ChaserState;

void CoreChaserController::SetState(ChaserState state, engine::Ref<Obstacle> obstacle) {
    // Stored before the hook runs, so state() already gives the new state there.
    _state = state;
    if (state == FOLLOW) EnterFollowState();
    if (state == CHASE) EnterChaseState();
    if (state == CATCH) EnterCatchState(obstacle);
}

void CoreChaserController::CloseIn(engine::Ref<Obstacle> obstacle) {
    // From CATCH it enters CATCH again.
    SetState(_state == IDLE ? FOLLOW : _state == FOLLOW ? CHASE : CATCH, obstacle);
}

void CoreChaserController::SpreadOut() {
    SetState(_state == CATCH ? CHASE : _state == CHASE ? FOLLOW : IDLE);
}

}  // namespace glitzway::runner

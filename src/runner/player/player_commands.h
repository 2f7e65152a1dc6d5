/*
 * Names the orders that go through the runner's `ReceiveCommand`, whether they come from the
 * player or from a collision that turns the runner back.
 */
#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::runner {

/// The runner acts on `RUN`, the turns, `JUMP`, `ROLL` and `KILL`. It only announces the others.
enum class PlayerCommands {
    NONE,
    // These are consecutive numbers, not flags like the states: `RUN | TURN_RIGHT` would be 1 | 2
    // = 3, which is `TURN_LEFT`.
    RUN,
    TURN_RIGHT,
    TURN_LEFT,
    JUMP,
    ROLL,
    FALL,
    DISABLE_LEFT_TURN,
    DISABLE_RIGHT_TURN,
    DISABLE_JUMP,
    DISABLE_ROLL,
    DISABLE_DOUBLE_JUMP,
    DISABLE_ALL_MOVEMENT,
    ENABLE_LEFT_TURN,
    ENABLE_RIGHT_TURN,
    ENABLE_JUMP,
    ENABLE_ROLL,
    ENABLE_DOUBLE_JUMP,
    ENABLE_ALL_MOVEMENT,
    KILL,
    REVIVE,
    INVULNERABILITY,
};

// The names follow the order of the enumerators across all four calls, so a new command goes in
// the same place in both.
inline void DescribeEnum(engine::EnumNames<PlayerCommands>& names) {
    names.InOrder({"NONE", "RUN", "TURN_RIGHT", "TURN_LEFT", "JUMP", "ROLL", "FALL"});
    names.InOrder({"DISABLE_LEFT_TURN", "DISABLE_RIGHT_TURN", "DISABLE_JUMP", "DISABLE_ROLL", "DISABLE_DOUBLE_JUMP",
                   "DISABLE_ALL_MOVEMENT"});
    names.InOrder({"ENABLE_LEFT_TURN", "ENABLE_RIGHT_TURN", "ENABLE_JUMP", "ENABLE_ROLL", "ENABLE_DOUBLE_JUMP",
                   "ENABLE_ALL_MOVEMENT"});
    names.InOrder({"KILL", "REVIVE", "INVULNERABILITY"});
}

}  // namespace glitzway::runner

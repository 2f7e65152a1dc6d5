#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::runner {

/// What the runner is doing. The members are bits, and several hold at once.
enum class PlayerState {
    NONE = 0,
    IDLE = 1 << 1,
    /// Holds only until the first death or restart, so test for `DEAD` instead.
    ALIVE = 1 << 2,
    RUN = 1 << 3,
    /// Rising along the jump curve.
    JUMP = 1 << 4,
    FALL = 1 << 5,
    ROLL = 1 << 6,
    FLY = 1 << 7,
    TURNING_LEFT = 1 << 8,
    TURNING_RIGHT = 1 << 9,
    INVULNERABLE = 1 << 10,
    DEAD = 1 << 11,
    INPUT_DISABLED = 1 << 12,
    /// These two are never set.
    JUMP_ROTATION = 1 << 13,
    GROUNDED = 1 << 14,
    /// The present jump was started by a bouncer or the bubble.
    BOUNCE = 1 << 15,
    /// Off the ground, but not falling yet.
    AIRWALK = 1 << 16,
};

constexpr PlayerState operator|(PlayerState a, PlayerState b) {
    return static_cast<PlayerState>(static_cast<int>(a) | static_cast<int>(b));
}

inline void DescribeEnum(engine::EnumNames<PlayerState>& names) {
    using enum PlayerState;
    names("NONE", NONE);
    names("IDLE", IDLE);
    names("ALIVE", ALIVE);
    names("RUN", RUN);
    names("JUMP", JUMP);
    names("FALL", FALL);
    names("ROLL", ROLL);
    names("FLY", FLY);
    names("TURNING_LEFT", TURNING_LEFT);
    names("TURNING_RIGHT", TURNING_RIGHT);
    names("INVULNERABLE", INVULNERABLE);
    names("DEAD", DEAD);
    names("INPUT_DISABLED", INPUT_DISABLED);
    names("JUMP_ROTATION", JUMP_ROTATION);
    names("GROUNDED", GROUNDED);
    names("BOUNCE", BOUNCE);
    names("AIRWALK", AIRWALK);
}

}  // namespace glitzway::runner

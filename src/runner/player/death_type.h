#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::runner {

/// How a death is staged. The number is also the animator's "deathSelector".
enum class DeathType {
    NONE,
    /// Thrown back by something solid.
    NORMAL,
    /// Knocked flat by something overhead.
    SLIDE,
    /// Flung against the screen.
    SPLAT,
    CHASERS_CATCH,
};

inline void DescribeEnum(engine::EnumNames<DeathType>& names) {
    names.InOrder({"NONE", "NORMAL", "SLIDE", "SPLAT", "CHASERS_CATCH"});
}

}  // namespace glitzway::runner

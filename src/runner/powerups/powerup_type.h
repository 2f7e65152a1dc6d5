/*
 * Names the kinds of power-up; their order must match the names in DescribeEnum and, after NONE,
 * the rows of kPowerupKinds.
 */
#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::runner {

enum class PowerupType { NONE, BUBBLE, FAME_BOOST, SUPER_COSTUME, DOUBLE_STARS, MAGNET, SHOES };

inline void DescribeEnum(engine::EnumNames<PowerupType>& names) {
    names.InOrder({"NONE", "BUBBLE", "FAME_BOOST", "SUPER_COSTUME", "DOUBLE_STARS", "MAGNET", "SHOES"});
}

}  // namespace glitzway::runner

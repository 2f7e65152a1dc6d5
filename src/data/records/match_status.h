/*
 * Defines the states of a match with their names, which pair with the enumerators by position.
 */
#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::data {

enum class MatchStatus { Lost, Pause, Playing, Ready, Won };

inline void DescribeEnum(engine::EnumNames<MatchStatus>& names) {
    names.InOrder({"Lost", "Pause", "Playing", "Ready", "Won"});
}

}  // namespace glitzway::data

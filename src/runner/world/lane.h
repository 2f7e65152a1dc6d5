#pragma once

#include "engine/types/enum_names.h"

namespace glitzway::runner {

/// The three lanes, one unit apart with the middle one at x = 0. A wide object is in several at once.
enum class Lane { NONE = 0, LEFT = 1, MIDDLE = 2, RIGHT = 4 };

enum class Direction { FORWARD, LEFT, RIGHT, BACKWARDS, UP, DOWN };

constexpr Lane operator|(Lane a, Lane b) {
    return static_cast<Lane>(static_cast<int>(a) | static_cast<int>(b));
}

inline constexpr Lane kAllLanes = Lane::LEFT | Lane::MIDDLE | Lane::RIGHT;

constexpr bool SharesLane(Lane a, Lane b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// Each lane reaches this far either side of its centre.
inline constexpr float kLaneHalfWidth = 0.5f;

constexpr Lane LaneAt(float x) {
    return x < -kLaneHalfWidth ? Lane::LEFT : x > kLaneHalfWidth ? Lane::RIGHT : Lane::MIDDLE;
}

/// 0, 1 or 2, from the left. Several lanes count as the middle one if it is among them, else as the leftmost.
constexpr int LaneIndex(Lane lane) {
    return SharesLane(lane, Lane::MIDDLE) ? 1 : lane == Lane::RIGHT ? 2 : 0;
}

constexpr float LaneCenter(Lane lane) {
    return static_cast<float>(LaneIndex(lane) - 1);
}

inline void DescribeEnum(engine::EnumNames<Lane>& names) {
    names.InOrder({"NONE", "LEFT", "MIDDLE"});
    names("RIGHT", Lane::RIGHT);
}

inline void DescribeEnum(engine::EnumNames<Direction>& names) {
    names.InOrder({"FORWARD", "LEFT", "RIGHT", "BACKWARDS", "UP", "DOWN"});
}

}  // namespace glitzway::runner

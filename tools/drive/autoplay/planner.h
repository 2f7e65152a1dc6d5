#pragma once

#include <span>
#include <vector>

#include "drive/autoplay/ghost.h"

namespace glitzway::drive {

/// Play is cut into beats, each as long as a swipe. A plan has a command, or `NONE`, for each beat.
using Plan = std::vector<runner::PlayerCommands>;

inline constexpr int kBeatFrames = 5;
/// The frames of a swipe that pass before the runner reacts.
inline constexpr int kSwipeLag = 3;

/// The best way through that many beats that begins with `settled` and never swipes in two beats running. Living
/// longer comes before any gain. All ways are tried, but of those that reach a like position only the best goes on.
Plan FindPlan(const Ghost& start, std::span<const runner::PlayerCommands> settled, int beats);

}  // namespace glitzway::drive

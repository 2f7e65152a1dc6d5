#pragma once

#include "engine/base/math.h"

namespace glitzway::runner {

/// Where on the screen lies what the runner can reach within the next two seconds: every obstacle, coin and other
/// pickup in front of it, in any lane, with oncoming traffic coming on faster. The screens ask it so that nothing of
/// theirs covers the road ahead. It looks through the main camera, once a frame.
class RoadAhead {
public:
    static constexpr float kReachSeconds = 2;

    /// Whether none of it shows in the rectangle of screen pixels now, nor will within so many seconds, as far as the
    /// road's own motion tells: the runner may yet jump or change lanes.
    static bool Clears(const engine::Rect& rect, float seconds);
};

}  // namespace glitzway::runner

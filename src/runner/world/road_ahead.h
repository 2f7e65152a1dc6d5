#pragma once

#include <cstddef>

#include "engine/base/math.h"

namespace glitzway::runner {

class InteractablePoolable;

/// Where on the screen lies what the runner can reach within the next two seconds: every obstacle, coin and other
/// pickup in front of it, in any lane, with oncoming traffic coming on faster. The screens ask it so that nothing of
/// theirs covers the road ahead. It looks through the main camera, once a frame, and at a thing far ahead again only
/// once the runner could have come near it.
class RoadAhead {
public:
    static constexpr float kReachSeconds = 2;
    /// The longest that `Clears` looks ahead; it takes a longer time as this.
    static constexpr float kLongestLook = 1;
    /// Faster than the lens and anything on the road ever close on each other: three times a run's top speed, in real
    /// seconds, so that a slowed clock only makes it surer.
    static constexpr float kMostClosingSpeed = 40;

    /// Whether none of it shows in the rectangle of screen pixels now, nor will within so many seconds, as far as the
    /// road's own motion tells: the runner may yet jump or change lanes.
    static bool Clears(const engine::Rect& rect, float seconds);

    /// An obstacle or a pickup has come onto the road, or back onto it from its pool: it is looked at from the next
    /// frame on, until it is found inactive.
    static void Place(InteractablePoolable& thing);
    /// It is being destroyed.
    static void Remove(InteractablePoolable& thing);

private:
    /// Boxes what is within reach, once a frame.
    static void LookAtTheRoad();
    static void DropAt(std::size_t place);
};

}  // namespace glitzway::runner

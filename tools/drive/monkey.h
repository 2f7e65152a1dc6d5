#pragma once

namespace glitzway::drive {

class Driver;

/// Taps, drags, swipes, presses the back key and leaves the game at random, for at least so many frames. Half of
/// its taps are aimed at a text, so that it gets past small buttons.
void PlayAtRandom(Driver& driver, int frames);

}  // namespace glitzway::drive

#pragma once

#include "content/sounds/samples.h"

namespace glitzway::content::sounds {

/// The echoes alone of a room that falls silent in `seconds`; that much longer than `dry`.
/// Each `side` (0, 1) has its own pattern of echoes, so two make a stereo pair.
Samples RoomEchoes(const Samples& dry, float seconds, size_t side);

}  // namespace glitzway::content::sounds

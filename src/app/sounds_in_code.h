#pragma once

#include <vector>

#include "engine/audio/sound_bank.h"

namespace glitzway::app {

/// Every sound, clip and playlist that the game's code plays by name, for the content builder to find in the bank.
std::vector<engine::SoundInCode> SoundsInCode();

}  // namespace glitzway::app

#pragma once

#include <vector>

#include "engine/audio/sound_bank.h"

namespace glitzway::content {
class Build;
}

namespace glitzway::content::sound_names {

/// Checks the names of sounds against the bank that the sound step wrote: that the code's names and the sound
/// mapping's clips exist, and that every sound event, playlist clip and mapped clip is played by something, the code
/// or any text of the built templates, scenes, assets and database rows. A sound that nothing plays is a mistake too,
/// reported at its recipe.
void CheckSoundNames(Build& build, const std::vector<engine::SoundInCode>& code);

}  // namespace glitzway::content::sound_names

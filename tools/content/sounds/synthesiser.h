#pragma once

#include "content/sounds/recipe.h"
#include "content/sounds/samples.h"

namespace glitzway::content::sounds {

/// Plays a recipe. The result is the same every time, never clips, and starts and ends without a click.
Channels Synthesise(const Recipe& recipe);

}  // namespace glitzway::content::sounds

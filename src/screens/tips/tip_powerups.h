#pragma once

#include <string_view>
#include <vector>

#include "runner/powerups/powerup_type.h"

namespace glitzway::screens {

/// The power-ups that a tip's words name, each once and in the order of their table: "The Fame boost doubles the fame
/// you earn." names the fame boost. A name counts as whole words in any case, so "magnetic" names no magnet.
std::vector<runner::PowerupType> PowerupsNamedIn(std::string_view text);

}  // namespace glitzway::screens

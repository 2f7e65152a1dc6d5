#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

/// What a player can see of the running game. Texts are compared in any case, with a line break as a blank.
namespace glitzway::drive {

/// Back to front, each on one line.
std::vector<std::string> TextsOnScreen();
/// Whether any of them contains `part`.
bool IsTextVisible(std::string_view part);
/// The middles of the texts that nothing covers.
std::vector<engine::Vec2> TextPoints();

/// Where to tap the text that reads just so or, failing that, the object with this name or end of a path, be it in
/// the interface or in the world. Throws when there is none, when each is hidden or covered, or
/// when the control that would take the tap takes none now.
engine::Vec2 PointToTap(std::string_view target);

}  // namespace glitzway::drive

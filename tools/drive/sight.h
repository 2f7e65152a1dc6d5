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

/// Whether a visible text contains `target`, or an object with this name or end of a path is in sight, be it in the
/// interface or in the world.
bool IsInSight(std::string_view target);
struct ShownPicture {
    std::string object;
    std::string picture;
};
/// What the objects with this name or end of a path, and those in them, draw where they are in sight: each one's path
/// and its picture's name.
std::vector<ShownPicture> PicturesOf(std::string_view target);

/// Where to tap the text that reads just so or, failing that, the object with this name or end of a path, be it in
/// the interface or in the world. Throws when there is none, when each is hidden or covered, or
/// when the control that would take the tap takes none now.
engine::Vec2 PointToTap(std::string_view target);

}  // namespace glitzway::drive

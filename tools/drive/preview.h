#pragma once

#include <string>

namespace glitzway::drive {

class Driver;

/// For looking at content while it is being written, which no player can do: replaces the present scene by the
/// scene of that name, or by a stage that holds the template of that name. An interface is put on a canvas if it has
/// none, and anything else is framed by a camera, seen from its back, above and to the right.
void Preview(Driver& driver, const std::string& name);

}  // namespace glitzway::drive

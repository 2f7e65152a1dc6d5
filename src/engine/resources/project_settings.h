#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

/// What the engine has to be told about the game, from the package's project file.
struct ProjectSettings {
    std::string productName;
    std::string version;
    /// A scene's place here is its build index. The first is loaded at start-up.
    std::vector<std::string> scenes;
    /// Names for the layers 1 to 31. Layer 0 is "Default".
    Members<int> layers;
    /// For a layer, those whose triggers it touches; it works both ways. With no entries, every pair touches.
    Members<std::vector<std::string>> contacts;
    /// What the window shows from the moment it opens until the first frame is drawn.
    Color splashColor{0, 0, 0, 1};

    void Describe(Fields& fields);
};

/// Read on first use; empty when the package has no project file.
ProjectSettings& Project();

}  // namespace glitzway::engine

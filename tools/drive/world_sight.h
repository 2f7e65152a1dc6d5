#pragma once

#include <optional>

#include "engine/base/math.h"

namespace glitzway::engine {
class GameObject;
}

namespace glitzway::drive {

/// Around the meshes and sprites that an object and its active children show; none when they show nothing.
std::optional<engine::Bounds> ShownBounds(engine::GameObject& object);

/// Where the topmost camera that sees an object shows its middle; none when it is in no camera's picture.
std::optional<engine::Vec2> ScreenPointOf(engine::GameObject& object);

}  // namespace glitzway::drive

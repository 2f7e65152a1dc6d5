#pragma once

#include "engine/graphics/post_effect.h"

namespace glitzway::core {

/// Passes the picture of the camera on its object through its `material`, if it has one.
class ShaderProcessor : public engine::PostEffect {};

}  // namespace glitzway::core

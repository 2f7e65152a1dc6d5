#pragma once

#include "content/models/geometry.h"
#include "content/models/recipe.h"

namespace glitzway::content {

/// Reshapes, trims, moves and mirrors a shape's geometry as its entry asks.
void Place(const Shape& shape, Geometry& geometry);

}  // namespace glitzway::content

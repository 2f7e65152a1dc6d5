#pragma once

#include "engine/base/math.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {

class Texture;

/// The white shapes that the engine draws for itself, for particles and shadows.
enum class Stamp { Glow, Dot, Spark, Star, Ring, Square, Blob };
inline void DescribeEnum(EnumNames<Stamp>& names) {
    names.InOrder({"Glow", "Dot", "Spark", "Star", "Ring", "Square", "Blob"});
}

/// The one texture that holds them all, so that any mixture is a single draw call.
const Texture& StampSheet();
Rect StampUv(Stamp stamp);

}  // namespace glitzway::engine

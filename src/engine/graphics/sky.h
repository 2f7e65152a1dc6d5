#pragma once

#include <cstddef>

#include "engine/base/math.h"

namespace glitzway::engine {

class Lighting;
class QuadBatch;

/// Paints the sky on a sphere of radius 1 about the origin: its gradient, stars, sun or moon, and clouds. It is all
/// plain triangles, which is the cheapest thing that a software driver draws. Answers how many of the indices that it
/// adds come first and paint the gradient: opaque, and over the whole sphere.
std::size_t PaintSky(const Lighting& lighting, QuadBatch& batch);

}  // namespace glitzway::engine

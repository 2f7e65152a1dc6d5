#pragma once

#include "engine/base/math.h"

namespace glitzway::engine {

class Lighting;
class QuadBatch;

/// Paints the sky on a sphere of radius 1 about the origin: its gradient, stars, sun or moon, and clouds. It is all
/// plain triangles, which is the cheapest thing that a software driver draws.
void PaintSky(const Lighting& lighting, QuadBatch& batch);

}  // namespace glitzway::engine

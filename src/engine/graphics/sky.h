#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace glitzway::engine {

class Lighting;
class QuadBatch;

/// Paints the sky on a sphere of radius 1 about the origin: its gradient, stars, sun or moon, and clouds. It is all
/// plain triangles, which is the cheapest thing that a software driver draws. Without `underHorizon` it leaves out
/// the part below the gradient, which is all `SkyUnderHorizon` and may be cleared to it instead.
void PaintSky(const Lighting& lighting, QuadBatch& batch, bool underHorizon = true);

/// The one colour of the sky below its gradient.
Color SkyUnderHorizon(const Lighting& lighting);

}  // namespace glitzway::engine

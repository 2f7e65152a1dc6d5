#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace glitzway::engine {

class Font;
class QuadBatch;
class TextLayout;

/// Lengths are in the units of the layout.
struct TextLook {
    Color color;
    /// What the colour is multiplied by at the baseline.
    Color gradient;
    float outline = 0;
    Color outlineColor;
    Vec2 shadow;
    Color shadowColor;
    bool grey = false;
};

/// Paints all shadows, then all outlines, then all letters, so that none eats into its neighbour. The alpha of the
/// text's colour fades all three. `corner` is the bottom left of the layout's box.
void PaintText(QuadBatch& batch, const TextLayout& layout, Font& font, Vec2 corner, const TextLook& look);

}  // namespace glitzway::engine

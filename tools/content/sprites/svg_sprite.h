#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace glitzway::content {

/// A sprite's source. Its `viewBox` is its size in canvas units, `width` and `height` are its pixels in the atlas, and
/// `data-border` ("left bottom right top", or one number for all) makes it nine-sliced. `data-fade` says that it is
/// only its one gradient's colours, fading down it from its top edge ("down"), out from its centre to its edge
/// ("disc"), or along beams from its centre ("beams COUNT DEGREES", as wide as DEGREES at their tips).
struct SvgSprite {
    /// Throws `SourceError`, naming `file` and the line, at anything that the rasteriser would silently get wrong.
    static SvgSprite Parse(std::string text, const std::string& file);

    /// See-through pixels take the colour of what is drawn near them, so that filtering leaves no dark fringe.
    engine::Bitmap Rasterise() const;

    std::string text;
    glm::ivec2 pixels;
    /// Pixels to a canvas unit.
    float density = 1;
    engine::Vec4 border;
    std::optional<engine::SpriteFade> fade;
};

}  // namespace glitzway::content

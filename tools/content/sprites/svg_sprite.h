#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace glitzway::content {

/// A sprite's source. Its `viewBox` is its size in canvas units, `width` and `height` are its pixels in the atlas, and
/// `data-border` ("left bottom right top", or one number for all) makes it nine-sliced.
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
};

}  // namespace glitzway::content

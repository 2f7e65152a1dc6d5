#pragma once

#include <string_view>

#include "engine/graphics/bitmap.h"
#include "engine/ui/text/font.h"

namespace glitzway::content {

struct BakedFont {
    engine::FontMetrics metrics;
    /// Holds each glyph's distance field in its red.
    engine::Bitmap page;
};

/// Bakes Latin-1 and common punctuation from the bytes of an OpenType file. Throws when they are no font.
BakedFont BakeFont(std::string_view file);

}  // namespace glitzway::content

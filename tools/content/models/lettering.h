#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/models/outline.h"

namespace glitzway::content {

/// The shapes of one line of text, centred on the origin, with capitals 1 tall. A curve becomes straight pieces, the
/// more the higher `smoothness` is. Throws when the font cannot be read or lacks a character.
std::vector<Figure> TraceText(const std::string& fontFile, std::string_view text, int smoothness);

}  // namespace glitzway::content

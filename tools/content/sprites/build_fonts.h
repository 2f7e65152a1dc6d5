#pragma once

namespace glitzway::content {

class Build;

/// Bakes the font file that each recipe under fonts/ names into a font asset and its page of glyphs.
void BuildFonts(Build& build);

}  // namespace glitzway::content

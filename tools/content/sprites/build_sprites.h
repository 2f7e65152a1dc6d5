#pragma once

namespace glitzway::content {

class Build;

/// Draws every SVG under sprites/ into the atlas, and writes for each a sprite asset named after its path.
void BuildSprites(Build& build);

}  // namespace glitzway::content

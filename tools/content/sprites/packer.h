#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace glitzway::content {

struct Packing {
    struct Place {
        std::size_t page = 0;
        glm::ivec2 corner;
    };

    /// One for each size, in the order given.
    std::vector<Place> places;
    /// No taller than what they hold.
    std::vector<glm::ivec2> pageSizes;
};

/// Lays rectangles side by side on as few square pages as it can. None may be larger than a page. When all sizes are
/// multiples of some number, so are all corners.
Packing Pack(std::span<const glm::ivec2> sizes, int pageSide);

}  // namespace glitzway::content

#pragma once

#include <limits>
#include <optional>

#include "engine/graphics/camera.h"

namespace glitzway::tests {

/// Where a box of the world shows through a camera, as the rectangle around its corners; none when some of it is behind
/// the lens.
inline std::optional<engine::Rect> ScreenRectOf(const engine::Camera& camera, const engine::Bounds& box) {
    engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const engine::Vec3 seen = camera.WorldToScreenPoint(box.center + box.extents * sign);
        if (seen.z <= 0) return std::nullopt;
        low = glm::min(low, engine::Vec2(seen));
        high = glm::max(high, engine::Vec2(seen));
    }
    return engine::Rect{low, high - low};
}

}  // namespace glitzway::tests

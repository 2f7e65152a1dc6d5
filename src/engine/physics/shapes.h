#pragma once

#include <optional>
#include <variant>

#include "engine/base/math.h"

namespace glitzway::engine {

/// A box in world space. The columns of `axes` are its own right, up and forward, each of length 1.
struct OrientedBox {
    Vec3 center;
    Vec3 extents;
    glm::mat3 axes{1};
};

/// Everything within `radius` of a line segment. With both ends in one place it is a sphere.
struct Capsule {
    Vec3 start;
    Vec3 end;
    float radius = 0;
};

using Shape = std::variant<OrientedBox, Capsule>;

Bounds BoundsOf(const Shape& shape);
/// Shapes that only touch count as overlapping.
bool Overlaps(const Shape& a, const Shape& b);
/// How far along the ray, whose direction has length 1, it enters the shape. A ray that starts inside never does.
std::optional<float> EntryDistance(const Shape& shape, const Ray& ray);

}  // namespace glitzway::engine

/*
 * Works out the camera matrix and its six clip planes once, so that `Sees` only has to shift a box
 * by the bend and test it against them.
 */
#include "engine/graphics/viewpoint.h"

namespace glitzway::engine {

Vec3 Bend::OffsetAt(float distance) const {
    float beyond = std::max(distance - start, 0.f);
    // With size.y at -3 and start at 4, distance 14 gives -3 * (10 * 10 / 1000) = -0.3.
    return Vec3(size * (beyond * beyond / 1000), 0);
}

Viewpoint::Viewpoint(Vec3 eye, const Quat& rotation, const Mat4& projection, const Bend& bend)
    : _eye(eye),
      _rotation(rotation),
      _forward(rotation * kForward),
      _bend(bend),
      _worldToClip(projection * glm::inverse(Compose(eye, rotation, Vec3(1)))) {
    // glm stores columns, but the planes come from rows: a point is inside while -w <= x, y, z <=
    // w.
    Mat4 rows = glm::transpose(_worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

Viewpoint Viewpoint::Unbent() const {
    Viewpoint straight = *this;
    straight._bend = {};
    return straight;
}

bool Viewpoint::Sees(const Bounds& bounds) const {
    float distance = std::abs(bounds.center.z - _eye.z);
    Vec3 nearest = _bend.OffsetAt(distance - bounds.extents.z), farthest = _bend.OffsetAt(distance + bounds.extents.z);
    // The offset only grows with distance, so those at the two ends bound the whole box.
    Bounds bent{bounds.center + (nearest + farthest) / 2.f, bounds.extents + glm::abs(farthest - nearest) / 2.f};
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the corner furthest along the plane's normal. Only the sign counts, so the planes
        // need no normalising.
        return glm::dot(Vec3(plane), bent.center) + glm::dot(glm::abs(Vec3(plane)), bent.extents) + plane.w >= 0;
    });
}

}  // namespace glitzway::engine

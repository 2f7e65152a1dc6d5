/*
 * Boxes a plane's rectangle on screen by projecting its four corners, and finds the plane's point
 * under a pixel by solving for where a ray meets it.
 */
#include "engine/ui/layout/screen_space.h"

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace glitzway::engine {

Rect ToScreen(const Rect& local, const Transform& plane, const Camera* camera) {
    const Mat4 toWorld = plane.localToWorld();
    // An inside-out box, so the first corner replaces both ends.
    Vec2 min(std::numeric_limits<float>::max()), max = -min;
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec3 point = toWorld * Vec4(local.position + local.size * corner, 0, 1);
        if (camera) {
            point = camera->WorldToScreenPoint(point);
            if (point.z <= 0) return {};
        }
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return {min, max - min};
}

std::optional<Vec2> FromScreen(Vec2 pixel, const Transform& plane, const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(pixel) : Ray{Vec3(pixel, 0), kForward};
    const Mat4 toWorld = plane.localToWorld();
    // The plane's own z axis takes no part, so a depth scale of zero does no harm.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
    // Zero, subnormal, infinite and NaN determinants all stop here, before the inverse divides by
    // them.
    if (!std::isnormal(glm::determinant(axes))) return {};
    // Solves origin + t * direction = translation + x * X + y * Y, so the result holds x, y and t.
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    // An overlay's ray starts at depth 0 and its plane may lie on either side, so there the sign
    // of t is ignored.
    if (camera && solution.z < 0) return {};
    return Vec2(solution);
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min(), b.min());
    // Without the clamp, sides 0 to 2 and 5 to 6 would give a size of -3 rather than 0.
    return {min, glm::max(glm::min(a.max(), b.max()) - min, Vec2(0))};
}

}  // namespace glitzway::engine

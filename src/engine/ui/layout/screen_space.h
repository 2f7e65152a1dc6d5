#pragma once

#include <optional>

#include "engine/base/math.h"

/// Between the plane of a UI object and the screen. No camera means an overlay, whose world is the screen in pixels.
namespace glitzway::engine {

class Camera;
class Transform;

/// The upright box around a rectangle of an object's plane; empty when part of it is behind the camera.
Rect ToScreen(const Rect& local, const Transform& plane, const Camera* camera);
/// None when the plane is seen edge on, is behind the camera or is scaled to nothing.
std::optional<Vec2> FromScreen(Vec2 pixel, const Transform& plane, const Camera* camera);

inline bool HasArea(const Rect& rect) {
    return rect.size.x > 0 && rect.size.y > 0;
}
Rect Overlap(const Rect& a, const Rect& b);

}  // namespace glitzway::engine

#pragma once

#include <array>

#include "engine/base/math.h"

namespace glitzway::engine {

/// How the world curves away along z, before and behind the eye. It is only ever drawn: nothing really moves.
struct Bend {
    /// Sideways and upwards, in thousandths of a unit for each square unit of distance.
    Vec2 size;
    /// How far from the eye the world stays straight.
    float start = 0;

    Vec3 OffsetAt(float distance) const;
};

/// Where a picture is taken from, and what can be in it.
class Viewpoint {
public:
    Viewpoint(Vec3 eye, const Quat& rotation, const Mat4& projection, const Bend& bend = {});

    Vec3 eye() const { return _eye; }
    const Quat& rotation() const { return _rotation; }
    const Bend& bend() const { return _bend; }
    const Mat4& worldToClip() const { return _worldToClip; }

    Viewpoint Unbent() const;
    float DepthOf(Vec3 point) const { return glm::dot(point - _eye, _forward); }
    /// False only when no part of the box shows, wherever the bend takes it.
    bool Sees(const Bounds& bounds) const;

private:
    Vec3 _eye;
    Quat _rotation;
    Vec3 _forward;
    Bend _bend;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
};

}  // namespace glitzway::engine

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start at zero and rotations at
/// the identity. Every function here answers something finite for zero-length input.
namespace glitzway::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Interpolates numbers, vectors or colours, with `t` clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
/// Rounds halves to the even neighbour; values beyond the range of int saturate and NaN gives 0.
int RoundToInt(float value);
/// Drops the fraction, with the same guards.
int TruncateToInt(float value);

/// These land exactly on the target once it is within reach.
float MoveTowards(float from, float to, float maxDistance);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

bool Approximately(float a, float b);
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(const Quat& a, const Quat& b);

Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float Angle(const Quat& a, const Quat& b);

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);
/// `outer * inner` for two poses such as `Compose` makes, whose bottom rows are 0, 0, 0, 1: the same product, less
/// the terms that those rows make nothing of.
Mat4 ComposePoses(const Mat4& outer, const Mat4& inner);

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;
    Vec3 point;

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 to) const { return glm::dot(Normalized(normal), to - point); }
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.f; }
    Vec3 ClosestPoint(Vec3 to) const { return glm::clamp(to, min(), max()); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    /// The smallest box along the axes that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle given by its lower left corner and its size.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 min() const { return position; }
    Vec2 max() const { return position + size; }
    Vec2 center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min(), max()) == point; }
    bool operator==(const Rect&) const = default;
};

}  // namespace glitzway::engine

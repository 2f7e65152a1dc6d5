/*
 * Builds interpolation, limited steps, rotation conversions and box tests on glm. `Project`,
 * `AngleAxis` and `LookRotation` normalise through `Unit`, which turns a vector too short to have
 * a direction into zero, so they handle that zero instead of dividing by a tiny length. The
 * functions keep no state, so their results depend on their arguments alone.
 */
#include "engine/base/math.h"

#include <cmath>
#include <limits>

namespace glitzway::engine {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kRelativeTolerance = 1e-6f;
constexpr float kGimbalLock = 0.99999f;

template <class Vector>
Vector Unit(Vector vector) {
    float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxDistance) {
    float distance = glm::length(to - from);
    // Returning `to` itself avoids overshoot and rounding error. The test for zero guards the
    // division when `maxDistance` is negative; such a step moves away, so 0 towards 10 by -2 gives
    // -2.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

}  // namespace

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // A quaternion and its negation are the same rotation. Flipping `to` on a negative dot product
    // takes the shorter way and keeps the sum from cancelling to zero before it is normalised.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20.
    float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a double because the largest int has no exact float: it would round up to
    // 2147483648, which the cast cannot hold. NaN is caught first, since the clamp would let it
    // through.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float MoveTowards(float from, float to, float maxDistance) {
    return StepTowards(from, to, maxDistance);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    return StepTowards(from, to, maxDistance);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return StepTowards(from, to, maxDistance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // The limit becomes a fraction of the whole turn: 30 of 90 degrees is a third. `Slerp` clamps
    // that fraction, so a negative limit stays put where `MoveTowards` would back away.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

bool Approximately(float a, float b) {
    float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the operands, about 0.001 near 1000. Its floor is above zero so
    // that two zeros pass the strict comparison.
    return std::abs(a - b) < std::max(tolerance, std::numeric_limits<float>::min());
}

bool Approximately(Vec2 a, Vec2 b) {
    return glm::length(a - b) < kTinyLength;
}

bool Approximately(Vec3 a, Vec3 b) {
    return glm::length(a - b) < kTinyLength;
}

bool Approximately(const Quat& a, const Quat& b) {
    // The absolute value accepts a rotation and its negation, whose dot product is -1, as equal.
    return std::abs(glm::dot(a, b)) > 1 - kRelativeTolerance;
}

Vec2 Normalized(Vec2 vector) {
    return Unit(vector);
}

Vec3 Normalized(Vec3 vector) {
    return Unit(vector);
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    // A zero `onto` gives a zero projection, so `ProjectOnPlane` with a zero normal returns its
    // vector unchanged.
    Vec3 direction = Unit(onto);
    return direction * glm::dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 a, Vec3 b) {
    // Both arguments carry the same factor of the two lengths, so the inputs need not be
    // normalised, and two zero vectors give 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the turn, hence the doubling. The cap at 1 keeps a
    // rounding excess from making `acos` answer NaN.
    return Approximately(a, b) ? 0 : glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.f)));
}

// The turn about y times the pitch about x times the roll about z, multiplied out: a skeleton's bones and a hundred
// coins ask for it every frame. An angle of 0 needs no sine.
Quat FromEuler(Vec3 degrees) {
    const auto half = [](float angle) {
        if (angle == 0) return Vec2(1, 0);
        const float radians = glm::radians(angle) / 2;
        return Vec2(std::cos(radians), std::sin(radians));
    };
    const Vec2 x = half(degrees.x), y = half(degrees.y), z = half(degrees.z);
    return {x[0] * y[0] * z[0] + x[1] * y[1] * z[1], x[1] * y[0] * z[0] + x[0] * y[1] * z[1],
            x[0] * y[1] * z[0] - x[1] * y[0] * z[1], x[0] * y[0] * z[1] - x[1] * y[1] * z[0]};
}

Vec3 ToEuler(const Quat& rotation) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    // The y of the rotated forward axis is minus the sine of the pitch. Rounding can push it just
    // past 1, where `asin` would give NaN.
    float sinPitch = std::clamp(-axes[2].y, -1.f, 1.f);
    Vec3 angles{std::asin(sinPitch), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Close to a pitch of 90 degrees either way, turn and roll act about the same axis and can't
    // be told apart, so the turn takes all of it and the roll is 0.
    if (std::abs(sinPitch) > kGimbalLock) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    // A result of -90 becomes 270. A hair below zero is not wrapped to almost 360 but raised to 0
    // by the `max` that follows.
    auto wrapped = [](float radians) { return glm::degrees(radians) + (radians < -kTinyLength ? 360 : 0); };
    return glm::max(Vec3(wrapped(angles.x), wrapped(angles.y), wrapped(angles.z)), 0.f);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Unit(axis);
    return axis == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Unit(forward);
    if (forward == Vec3()) return {};
    Vec3 right = Unit(glm::cross(up, forward));
    // When `up` is parallel to `forward` the cross product vanishes. World right, flattened
    // against `forward`, stands in, or world forward when `forward` itself runs along x.
    if (right == Vec3()) right = Unit(ProjectOnPlane(std::abs(forward.x) < kGimbalLock ? kRight : kForward, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 ComposePoses(const Mat4& outer, const Mat4& inner) {
    Mat4 product;
    for (int column = 0; column < 4; ++column)
        product[column] = outer[0] * inner[column].x + outer[1] * inner[column].y + outer[2] * inner[column].z;
    // Only the last column of `inner` has a 1 at the bottom, which the loop left out, so the outer
    // translation is added there alone.
    product[3] += outer[3];
    return product;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Boxes that merely touch count as intersecting.
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Vec3 reach;
    // Absolute values pick the furthest corner on each axis: a box with extents of 1, turned 45
    // degrees about y, reaches about 1.41 along x and z. The sum relies on vectors starting at
    // zero.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {Vec3(matrix * Vec4(center, 1)), reach};
}

}  // namespace glitzway::engine

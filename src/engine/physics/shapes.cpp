#include "engine/physics/shapes.h"

#include <limits>

namespace glitzway::engine {
namespace {

constexpr float kTiny = 1e-12f;
constexpr int kBisections = 20;

float Squared(Vec3 vector) {
    return glm::dot(vector, vector);
}

Vec3 ToBoxSpace(const OrientedBox& box, Vec3 point) {
    return (point - box.center) * box.axes;
}

/// Half the length of the box's shadow on an axis.
float Reach(const OrientedBox& box, Vec3 axis) {
    return glm::dot(glm::abs(axis * box.axes), box.extents);
}

Vec3 OffsetFromAxis(const Capsule& capsule, Vec3 point) {
    const Vec3 axis = capsule.end - capsule.start;
    const float along = glm::dot(point - capsule.start, axis) / std::max(Squared(axis), kTiny);
    return point - Lerp(capsule.start, capsule.end, along);
}

/// Whether a segment comes within `distance` of a convex solid, given as the offset of any point from the solid.
/// The distance falls and then rises along the segment, so its lowest point is found by halving.
bool SegmentComesWithin(Vec3 start, Vec3 end, float distance, auto offsetFromSolid) {
    for (int i = 0; i < kBisections; ++i) {
        const Vec3 middle = (start + end) * 0.5f;
        const Vec3 offset = offsetFromSolid(middle);
        if (Squared(offset) <= distance * distance) return true;
        (glm::dot(offset, end - start) > 0 ? end : start) = middle;
    }
    return false;
}

bool Touch(const OrientedBox& a, const OrientedBox& b) {
    const auto separates = [&](Vec3 axis) {
        return Squared(axis) > kTiny && std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(a.axes[i], b.axes[j]))) return false;
        }
    }
    return true;
}

bool Touch(const OrientedBox& box, const Capsule& capsule) {
    return SegmentComesWithin(ToBoxSpace(box, capsule.start), ToBoxSpace(box, capsule.end), capsule.radius,
                              [&](Vec3 point) { return point - glm::clamp(point, -box.extents, box.extents); });
}

bool Touch(const Capsule& capsule, const OrientedBox& box) {
    return Touch(box, capsule);
}

bool Touch(const Capsule& a, const Capsule& b) {
    return SegmentComesWithin(a.start, a.end, a.radius + b.radius,
                              [&](Vec3 point) { return OffsetFromAxis(b, point); });
}

std::optional<float> Entry(const OrientedBox& box, const Ray& ray) {
    const Vec3 origin = ToBoxSpace(box, ray.origin);
    const Vec3 direction = ray.direction * box.axes;
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::abs(direction[i]) < kTiny) {
            if (std::abs(origin[i]) > box.extents[i]) return std::nullopt;
            continue;
        }
        const float farFace = std::copysign(box.extents[i], direction[i]);
        enter = std::max(enter, (-farFace - origin[i]) / direction[i]);
        leave = std::min(leave, (farFace - origin[i]) / direction[i]);
    }
    if (enter <= 0 || enter > leave) return std::nullopt;
    return enter;
}

/// The first positive t at which `offset + direction * t` is `radius` long.
std::optional<float> FirstAtRadius(Vec3 offset, Vec3 direction, float radius) {
    const float speedSquared = Squared(direction);
    if (speedSquared < kTiny) return std::nullopt;
    const float closest = -glm::dot(offset, direction) / speedSquared;
    const float depthSquared = radius * radius - Squared(offset + direction * closest);
    if (depthSquared < 0) return std::nullopt;
    const float t = closest - std::sqrt(depthSquared / speedSquared);
    return t > 0 ? std::optional(t) : std::nullopt;
}

std::optional<float> Entry(const Capsule& capsule, const Ray& ray) {
    if (Squared(OffsetFromAxis(capsule, ray.origin)) <= capsule.radius * capsule.radius) return std::nullopt;

    const Vec3 axis = capsule.end - capsule.start;
    const auto side = FirstAtRadius(ProjectOnPlane(ray.origin - capsule.start, axis),
                                    ProjectOnPlane(ray.direction, axis), capsule.radius);
    if (side) {
        const float along = glm::dot(ray.PointAt(*side) - capsule.start, axis);
        if (along >= 0 && along <= Squared(axis)) return side;
    }
    const auto first = FirstAtRadius(ray.origin - capsule.start, ray.direction, capsule.radius);
    const auto second = FirstAtRadius(ray.origin - capsule.end, ray.direction, capsule.radius);
    if (first && second) return std::min(*first, *second);
    return first ? first : second;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
    if (const auto* box = std::get_if<OrientedBox>(&shape)) {
        return {box->center, {Reach(*box, kRight), Reach(*box, kUp), Reach(*box, kForward)}};
    }
    const auto& capsule = std::get<Capsule>(shape);
    return {(capsule.start + capsule.end) * 0.5f, glm::abs(capsule.end - capsule.start) * 0.5f + capsule.radius};
}

bool Overlaps(const Shape& a, const Shape& b) {
    return std::visit([](const auto& first, const auto& second) { return Touch(first, second); }, a, b);
}

std::optional<float> EntryDistance(const Shape& shape, const Ray& ray) {
    return std::visit([&](const auto& solid) { return Entry(solid, ray); }, shape);
}

}  // namespace glitzway::engine

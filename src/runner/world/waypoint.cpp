/*
 * Turns a transform and its collider into a line that can be run along. UpdatePosition stores
 * where the line starts and the plane that contains it, and the step and distance queries rely on
 * those stored values. The ground queries refresh the start themselves but not the plane, so a
 * moved waypoint needs UpdatePosition before DistanceFromForwardDirection is asked.
 */
#include "runner/world/waypoint.h"

#include "engine/physics/collider.h"

namespace glitzway::runner {

using engine::Vec3;

void Waypoint::Describe(engine::Fields& fields) {
    fields("type", type);
    fields("lane", lane);
    fields("leftWaypoint", leftWaypoint);
    fields("rightWaypoint", rightWaypoint);
    fields("forwardPath", forwardPath);
}

void Waypoint::Awake() {
    _collider = GetComponent<engine::Collider>();
    UpdatePosition();
}

void Waypoint::UpdateOrigin() {
    _selfOrigin = transform().position() - transform().forward() * _collider->bounds().extents.z;
}

Vec3 Waypoint::UpdatePosition() {
    UpdateOrigin();
    _laneContainingPlane = {transform().right(), transform().position()};
    return _selfOrigin;
}

std::optional<float> Waypoint::ProfileHeight(Vec3 candidate, Vec3 from, Direction direction) const {
    if (forwardPath.keyCount() == 0) return std::nullopt;

    const float length = forwardPath.lastTime();
    const Vec3 end = _selfOrigin + transform().forward() * length;
    if (glm::dot(candidate, from - end - candidate) > 0) return std::nullopt;

    if (direction == Direction::FORWARD) return forwardPath.Evaluate(glm::distance(_selfOrigin, candidate));
    // Measured back from the far end: with a profile 10 long, a point 3 short of the end is looked
    // up at 7.
    if (direction == Direction::BACKWARDS) return forwardPath.Evaluate(length - glm::distance(candidate, end));
    return std::nullopt;
}

Vec3 Waypoint::GetPosition(Vec3 from, float stepMagnitude, Direction direction) const {
    const Vec3 step = transform().forward() * stepMagnitude;
    Vec3 next;
    if (direction == Direction::FORWARD) next = from + step;
    if (direction == Direction::BACKWARDS) next = from - step;
    // The profile's height replaces the one that the step gave, it is not added to it; without a
    // profile height the step's own stays.
    if (const std::optional<float> height = ProfileHeight(next, from, direction)) next.y = _selfOrigin.y + *height;
    return next;
}

float Waypoint::DistanceFromForwardDirection(Vec3 point) const {
    return _laneContainingPlane.SignedDistance(point);
}

Vec3 Waypoint::GetGroundLevel(Vec3 from, Direction direction) {
    UpdateOrigin();
    // The projection is not held between the line's ends, so a point before the start or past the
    // end gives ground there too.
    const Vec3 onLine = _selfOrigin + engine::Project(from - _selfOrigin, transform().position() - _selfOrigin);
    return onLine + transform().up() * ProfileHeight(onLine, from, direction).value_or(0);
}

float Waypoint::GetDistanceFromGroundLevel(Vec3 from) {
    return engine::Plane{transform().up(), GetGroundLevel(from)}.SignedDistance(from);
}

}  // namespace glitzway::runner

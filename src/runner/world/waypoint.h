#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/behaviour.h"
#include "runner/world/lane.h"

namespace glitzway::runner {

/// A straight line to run along, with an optional height profile: one of the track's three lanes, or the top of an
/// obstacle. It needs a collider with depth on its own object, whose near end is where the line starts.
class Waypoint final : public engine::Behaviour {
public:
    enum class Type { PERMANENT, TEMPORARY };
    friend void DescribeEnum(engine::EnumNames<Type>& names) { names.InOrder({"PERMANENT", "TEMPORARY"}); }

    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// To be called after moving it. Answers where the line starts.
    engine::Vec3 UpdatePosition();
    /// One step along the line from a point.
    engine::Vec3 GetPosition(engine::Vec3 from, float stepMagnitude, Direction direction) const;
    /// How far to the right of the line a point is.
    float DistanceFromForwardDirection(engine::Vec3 point) const;
    /// The point of the line, at the profile's height, that is level with `from`.
    engine::Vec3 GetGroundLevel(engine::Vec3 from, Direction direction = Direction::FORWARD);
    /// Positive above the ground.
    float GetDistanceFromGroundLevel(engine::Vec3 from);

    engine::Collider& collider() const { return *_collider; }

    Type type = Type::PERMANENT;
    Lane lane = Lane::MIDDLE;
    /// Empty at the edge of the track.
    engine::Ref<Waypoint> leftWaypoint, rightWaypoint;
    /// Height by distance from the start of the line. With no keys the line is flat.
    engine::Curve forwardPath;

private:
    void UpdateOrigin();
    std::optional<float> ProfileHeight(engine::Vec3 candidate, engine::Vec3 from, Direction direction) const;

    engine::Ref<engine::Collider> _collider;
    engine::Vec3 _selfOrigin;
    engine::Plane _laneContainingPlane;
};

}  // namespace glitzway::runner

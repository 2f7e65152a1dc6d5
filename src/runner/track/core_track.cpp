/*
 * Holds the lanes and swings the bend of the world between its two sides. ChangeCurveDirection
 * starts a swing, CurvedUpdate carries it on frame by frame, and ResetCurve drops it and restores
 * the bend found on waking.
 */
#include "runner/track/core_track.h"

#include <array>

#include "engine/graphics/world_bend.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {
namespace {

constexpr float kCurvingDuration = 1;

void ReleasePools() {
    Pickup::ReleasePool();
    Obstacle::ReleasePool();
}

}  // namespace

void CoreTrack::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields("left", left);
    fields("middle", middle);
    fields("right", right);
    fields("allButPlayer", _allButPlayer);
}

void CoreTrack::Awake() {
    GameView::Awake();
    // The pools are shared statics that can outlive a scene, so they are emptied on waking as well
    // as on destruction.
    ReleasePools();
    _curvedWorld = GetComponent<engine::WorldBend>();
    _initialCurve = _curvedWorld->vertical;
}

void CoreTrack::OnDestroy() {
    ReleasePools();
    GameView::OnDestroy();
}

engine::Ref<Waypoint> CoreTrack::laneWaypoint(Lane lane) const {
    return std::array{left, middle, right}[static_cast<std::size_t>(LaneIndex(lane))];
}

void CoreTrack::ChangeCurveDirection() {
    _curvingTime = 0;
    // Goes by the bend's present sign, so a call during a swing sets out from wherever the bend
    // is.
    _curveDirection = _curvedWorld->vertical < 0 ? 1 : -1;
}

void CoreTrack::CurvedUpdate() {
    if (_curveDirection == 0) return;
    const float target = std::abs(_initialCurve) * _curveDirection;
    _curvingTime += engine::Time::deltaTime();
    if (_curvingTime < kCurvingDuration) {
        // From -4 to 4 the bend has to cover 8, twice the target, within the duration. Frames
        // don't add up to that exactly, so the last step sets the target itself.
        _curvedWorld->vertical += 2 * target * engine::Time::deltaTime() / kCurvingDuration;
    } else {
        _curvedWorld->vertical = target;
        _curveDirection = 0;
    }
}

void CoreTrack::ResetCurve() {
    _curveDirection = 0;
    _curvedWorld->vertical = _initialCurve;
}

}  // namespace glitzway::runner

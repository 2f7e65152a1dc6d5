#pragma once

#include "core/views/game_view.h"
#include "engine/scene/layers.h"
#include "runner/world/lane.h"

namespace glitzway::engine {
class WorldBend;
}

namespace glitzway::runner {

class Waypoint;

/// What stays while segments come and go: the three lanes, the bend of the world, and the pools of obstacles and
/// pickups, which last as long as it does.
class CoreTrack : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// The middle one for an object in all lanes.
    engine::Ref<Waypoint> laneWaypoint(Lane lane) const;
    /// Swings the bend of the world over to the other side.
    void ChangeCurveDirection();

    engine::Ref<Waypoint> left, middle, right;

protected:
    void CurvedUpdate();
    void ResetCurve();

    /// The layers that are cleared around a revived runner.
    engine::LayerMask _allButPlayer;

private:
    engine::Ref<engine::WorldBend> _curvedWorld;
    float _initialCurve = 0;
    /// 1 or -1 during a swing, else 0.
    float _curveDirection = 0;
    float _curvingTime = 0;
};

}  // namespace glitzway::runner

#pragma once

#include "engine/scene/layers.h"

namespace glitzway::runner {

/// The physics layers of what stands on the track, looked up once.
struct TrackLayers {
    static const TrackLayers& Get();

    int obstacle = engine::Layers::FromName("Obstacle");
    int pickup = engine::Layers::FromName("Pickup");
    int bouncer = engine::Layers::FromName("Bouncer");
    int trigger = engine::Layers::FromName("Trigger");
    int waypoint = engine::Layers::FromName("WaypointDetection");
};

}  // namespace glitzway::runner

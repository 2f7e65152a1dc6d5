/*
 * Tells the type registry which component classes the track uses, grouped as the track and its
 * scenery helpers, obstacles, pickups, and triggers. Shared bases such as `BaseTrigger` are not
 * listed, only the classes built on them; a new trigger class belongs in the last group.
 */
#include "runner/track/track_types.h"

#include "runner/powerups/powerup.h"
#include "runner/track/track.h"
#include "runner/triggers/collision_detector.h"
#include "runner/triggers/triggers.h"
#include "runner/world/distant_model.h"
#include "runner/world/lens_clearance.h"
#include "runner/world/moving_obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {

void RegisterTrackTypes(engine::TypeRegistry& types) {
    types.AddComponents<Track, Waypoint, Arc, DistantModel, LensClearance, LensKeeper>();
    types.AddComponents<Obstacle, RampObstacle, TriggerableObstacle, TimedTriggerableObstacle, Bouncer, MovingObstacle,
                        MovingBouncer>();
    types.AddComponents<Currency, Box, Buff, Powerup>();
    types.AddComponents<CollisionDetector, ObstacleTrigger, TutorialTrigger, LevelTipTrigger, StopTrigger>();
}

}  // namespace glitzway::runner

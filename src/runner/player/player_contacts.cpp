/*
 * Decides what a touch does to the runner. Touches of the other detectors go to the avoided
 * obstacles; those of the body are sorted by layer into obstacles, pickups and bouncers. An
 * obstacle is then judged by whether the runner is changing lanes, whether it shares the runner's
 * lane, whether it is a ramp and how high its top is. The outcome is death, a stagger, a bump back
 * into the old lane, a lift onto the obstacle or nothing.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/sounds.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/track_layers.h"
#include "runner/world/waypoint.h"

// The track runs along the world's z axis and the lanes lie side by side along x, so contacts compare coordinates.
namespace glitzway::runner {

using engine::Vec3;
using engine::AudioManager::PlaySound;
using enum PlayerState;

void PlayerController::CollisionEnter(engine::Collider& detector, engine::Collider& other) {
    if (playerHasState(DEAD)) return;
    if (&detector != &body()) return _avoided.OnDetected(detector, other);

    // The victory moves a runner that has stopped. Nothing may hurt or launch it then.
    if (!playerHasState(RUN) && !other.GetComponent<Currency>()) return;

    const TrackLayers& layers = TrackLayers::Get();
    const int layer = other.gameObject().layer();
    // While `INVULNERABLE`, an obstacle is neither resolved nor struck off the list of jumped
    // ones.
    if (layer == layers.obstacle && !playerHasState(INVULNERABLE)) {
        _avoided.OnTouched(other);
        ResolveObstacleCollision(*other.GetComponent<Obstacle>());
    } else if (layer == layers.pickup) {
        ResolvePickupCollision(*other.GetComponent<Pickup>());
    } else if (layer == layers.bouncer) {
        ResolveBouncerCollision(*other.GetComponent<Bouncer>());
    }
}

void PlayerController::ResolveObstacleCollision(Obstacle& obstacle) {
    InteractWith(obstacle);
    // Comes before the turn and lane checks, so a ramp touched from the side is remembered as
    // well.
    if (obstacle.noFrontalInteraction) {
        _ramp = obstacle.selfCollider();
        LiftGroundRayAbove(obstacle);
    }
    if (turnDirection() != 0) return ResolveWhileTurning(obstacle);
    if (!IsInActiveLane(obstacle)) return;

    const bool isOnIt = ObstacleBelow(body().bounds().center) == obstacle;
    LiftGroundRayAbove(obstacle);
    if (obstacle.noFrontalInteraction) {
        ResolveRamp(obstacle, isOnIt);
    } else if (!isOnIt && _rampTicks == 0) {
        ResolveSolidAhead(obstacle);
    }
}

void PlayerController::LiftGroundRayAbove(const Obstacle& obstacle) {
    _rayCastCorrectionOffset = engine::kUp * obstacle.selfCollider().bounds().size().y;
}

bool PlayerController::IsInActiveLane(const Obstacle& obstacle) const {
    return SharesLane(obstacle.lane(), _activeWaypoint->lane);
}

void PlayerController::ResolveWhileTurning(Obstacle& obstacle) {
    const int direction = turnDirection();
    const Vec3 position = transform().position();
    const engine::Bounds bounds = obstacle.selfCollider().bounds();
    const float halfDepth = body().bounds().extents.z;

    if (IsInActiveLane(obstacle)) {
        // The sideways distance left before the runner clears the obstacle in the lane it is
        // leaving. Going left from x 1.5 past an edge at x 1 leaves 0.5; more than `kSideReach` is
        // fatal.
        const float stillInTheWay = direction < 0 ? position.x - bounds.min().x : bounds.max().x - position.x;
        if (stillInTheWay > kSideReach) return Die(obstacle);
        const float front = obstacle.transform().position().z - bounds.extents.z;
        // With the front at z 18 and a half depth of 0.5, the runner staggers only before z 18.5;
        // further along, the touch has no effect.
        if (position.z < front + halfDepth) Stagger(obstacle, direction);
        return;
    }

    const Vec3 beside = position + Vec3(static_cast<float>(direction) * kSideReach, kSideProbeHeight, 0);
    // The probe looks down on the side the runner is heading for. If it finds this obstacle, the
    // runner is above it and may move over it.
    if (ObstacleBelow(beside) == obstacle) return;
    // With the far end at z 30 and a half depth of 0.5, the runner gets by with a stagger beyond z
    // 29.5; before that, it is thrown back.
    const bool isNearlyPast = position.z > bounds.max().z - halfDepth;
    isNearlyPast ? Stagger(obstacle, direction) : BumpBack(obstacle);
}

void PlayerController::ResolveRamp(Obstacle& ramp, bool isOnIt) {
    if (auto animated = ramp.GetComponent<RampObstacle>()) animated->OnRamp();
    // Every touch of a ramp starts the count afresh, and `AddStep` keeps one updater, so it drops
    // by one per frame, not faster.
    _rampTicks = kRampTicks;
    AddStep({this, &PlayerController::RampTickUpdater});
    // A falling runner is not snapped to the ramp.
    if (playerHasState(FALL)) return;

    const Vec3 from = isOnIt ? transform().position() : ramp.waypoint().UpdatePosition();
    transform().SetPosition(ramp.waypoint().GetGroundLevel(from));
}

void PlayerController::RampTickUpdater() {
    if (--_rampTicks == 0) _updater -= {this, &PlayerController::RampTickUpdater};
}

void PlayerController::ResolveSolidAhead(Obstacle& obstacle) {
    const Vec3 feet = transform().position();
    // An obstacle whose origin is level with the feet or behind them is not ahead.
    if (obstacle.transform().position().z <= feet.z) return;

    const float top = obstacle.waypoint().GetGroundLevel(obstacle.waypoint().UpdatePosition()).y;
    // With a top at 2, a body centre at 1 means death. With a top at 0.8, feet at 0.3 and a centre
    // at 1.3, the runner staggers and is set on top.
    if (body().bounds().center.y < top) return Die(obstacle);
    if (feet.y < top && !playerHasState(FALL)) Stagger(obstacle, 0);
    // In a jump the curve decides the height, so the position is left alone.
    if (!playerHasState(JUMP)) transform().SetPosition({feet.x, top, feet.z});
}

void PlayerController::Stagger(Obstacle& obstacle, int direction) {
    Stumble(obstacle);
    // If the stumble led to a death, no stagger may be triggered on top of it.
    if (playerHasState(DEAD)) return;
    if (direction != 0) animator().SetInteger("staggerSelector", direction);
    animator().SetTrigger(direction != 0 ? "stagger" : "staggerDown");
}

void PlayerController::BumpBack(Obstacle& obstacle) {
    // Read before the command below, which may reverse the turn; the animation needs the side of
    // the impact.
    const int direction = turnDirection();
    ReceiveCommand(direction < 0 ? PlayerCommands::TURN_RIGHT : PlayerCommands::TURN_LEFT);
    // An obstacle that threw the runner back does not count as rolled under.
    _avoided.OnCrashedInto(obstacle.selfCollider());
    Stumble(obstacle);
    if (playerHasState(DEAD)) return;
    animator().SetFloat("bumpHeight", HasAnyState(JUMP | FALL) ? 1 : -1);
    animator().SetInteger("staggerSelector", direction);
    animator().SetTrigger("bump");
}

// The pursuers listen, and may catch the runner before this returns.
void PlayerController::Stumble(Obstacle& obstacle) {
    _blackboardedPitch = 1;
    PlaySound(_isMale ? sounds::kStumbleBoy : sounds::kStumbleGirl);
    CoreEventManager::Events->playerStagger(obstacle);
    InteractSelf("PlayerAny");
}

void PlayerController::ResolveBouncerCollision(Bouncer& bouncer) {
    // `StartCommandBounce` refuses in flight too, but the interaction, the sound and the bouncer's
    // own trigger must also be held back.
    if (playerHasState(FLY)) return;
    InteractWith(bouncer);
    // Ends a jump or fall in progress; the bounce sets `JUMP` and `BOUNCE` anew and restarts the
    // jump step.
    RemoveState(JUMP | BOUNCE | FALL);
    StartCommandBounce({bouncer.jumpHeight, bouncer.jumpDuration}, "jump");
    if (bouncer.id() == "Giant_Wind_Fan") {
        PlaySound(_isMale ? sounds::kVentJumpBoy : sounds::kVentJumpGirl);
    } else {
        PlaySound(sounds::kBounce);
    }
    bouncer.Trigger(body(), 0);
}

}  // namespace glitzway::runner

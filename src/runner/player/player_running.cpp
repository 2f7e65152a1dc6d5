/*
 * Moves the runner forward each frame, keeps it on the lane or on an obstacle, and carries it from
 * lane to lane. Run applies two shared displacements: _sideStep, which Turn writes, and
 * _verticalStep, which StepDown writes while the runner neither jumps nor flies. _activeWaypoint
 * stays the lane being left until a turn completes. It must be set before FollowGround or Turn
 * runs, and StartCommandRun fills it if it is empty.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/core_player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/track/track.h"
#include "runner/world/obstacle.h"
#include "runner/world/track_layers.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {
namespace {

namespace Time = engine::Time;

constexpr float kGroundRayLength = 100;
/// Rounding can leave the feet a hair above a roof, which is not a reason to fall.
constexpr float kGroundTolerance = 1e-4f;

/// The running clips, by how likely it is that this one or an earlier one is picked.
constexpr float kRunVariationOdds[] = {0.4f, 0.66f, 0.88f};
constexpr float kShortestRunVariation = 1;
constexpr float kLongestRunVariation = 4;

}  // namespace

using enum PlayerState;

void CorePlayerController::StartCommandRun() {
    if (playerHasState(RUN)) return;
    RemoveState(IDLE);
    AddState(RUN);
    PickRunVariation();
    _animator->SetFloat("stateHeight", -1);
    _animator->SetTrigger("reset");
    if (!_activeWaypoint) SetGlobalWaypoints();
}

void CorePlayerController::SetGlobalWaypoints() {
    _activeWaypoint = Track::instance->middle;
    _waypoints = {_activeWaypoint->leftWaypoint, _activeWaypoint, _activeWaypoint->rightWaypoint};
}

void CorePlayerController::Run() {
    const float distance = GameRuntime::Runtime->modifiedSpeed() * Time::deltaTime();
    transform().Translate(transform().forward() * distance + _sideStep);
    // Used up here: left in place, it would go on pushing the runner sideways after Turn has
    // stopped.
    _sideStep = {};
    // Follows the forward move, so that the height is measured at the new position.
    if (!HasAnyState(JUMP | FLY)) FollowGround();
    transform().Translate(_verticalStep * Time::timeScale());
    CoreEventManager::Events->distanceRan(distance);
}

void CorePlayerController::FollowGround() {
    if (engine::Ref<Obstacle> ground = ObstacleBelow(_body->bounds().center + _rayCastCorrectionOffset)) {
        _lastFallTarget = ground->selfCollider();
        StepDown(ground->waypoint());
    } else {
        _lastFallTarget = nullptr;
        StepDown(*_activeWaypoint);
        // The body meets a ramp before its middle is over it, and would sink through it if the ray dropped now.
        if (!_ramp || !_ramp->bounds().Intersects(_body->bounds())) _rayCastCorrectionOffset = {};
    }
}

// Sets this frame's vertical displacement from the height above the waypoint's surface. Feet at or
// below the surface are put on it: a height of -0.2 on a rising ramp gives a step of 0.2 up.
// Higher up, the runner enters the air walk first, and gravity acts only once FALL holds.
void CorePlayerController::StepDown(Waypoint& waypoint) {
    const engine::Vec3 up = waypoint.transform().up();
    const float height = waypoint.GetDistanceFromGroundLevel(transform().position());
    if (height <= kGroundTolerance) {
        _verticalStep = up * -height;
        if (playerHasState(FALL)) ExitFallState();
        return;
    }
    if (!HasAnyState(AIRWALK | FALL)) EnterAirWalk();
    if (!playerHasState(FALL)) return;

    _verticalForce -= Time::deltaTime() * GameRuntime::Runtime->gravity();
    // The force can be compared with a height because it is the displacement of one frame. At a
    // height of 0.2 a force of -0.3 would end 0.1 below the surface, so it is cut to -0.2 and the
    // fall ends.
    const bool lands = height < -_verticalForce;
    if (lands) _verticalForce = -height;
    _verticalStep = up * _verticalForce;
    if (lands) ExitFallState();
}

engine::Ref<Obstacle> CorePlayerController::ObstacleBelow(engine::Vec3 point) const {
    auto hit = engine::Physics::Raycast({point, -transform().up()}, kGroundRayLength,
                                        engine::LayerMask::Only(TrackLayers::Get().obstacle));
    return hit ? hit->collider->GetComponent<Obstacle>() : nullptr;
}

engine::Vec3 CorePlayerController::GroundBelow(engine::Vec3 point) const {
    const engine::Ref<Obstacle> ground = ObstacleBelow(point + _rayCastCorrectionOffset);
    return (ground ? ground->waypoint() : *_activeWaypoint).GetGroundLevel(transform().position());
}

int CorePlayerController::turnDirection() const {
    return playerHasState(TURNING_RIGHT) - playerHasState(TURNING_LEFT);
}

void CorePlayerController::StartCommandTurn(int direction) {
    if (!CanControl() || playerHasState(DEAD) || !_activeWaypoint) return;
    ExitRoll();

    // Say the runner is on its way from the middle to the right lane and the new direction is -1.
    // Neighbour(1) makes the right lane the active one, and Turn then heads for its left
    // neighbour, the middle.
    if (turnDirection() == -direction) {
        // Heading back is a change from the lane that was being approached.
        _activeWaypoint = Neighbour(-direction);
    } else if (!Neighbour(direction)) {
        return;
    }
    AddStep({this, &CorePlayerController::Turn});
    RemoveState(TURNING_LEFT | TURNING_RIGHT);
    AddState(direction < 0 ? TURNING_LEFT : TURNING_RIGHT);

    CoreEventManager::Events->playerTurn(static_cast<float>(direction));
    if (!playerHasState(JUMP)) {
        _animator->SetFloat("turnDirection", static_cast<float>(direction));
        _animator->SetTrigger("turn");
    }
    direction < 0 ? camController->setCameraTargetLeft() : camController->setCameraTargetRight();
    engine::AudioManager::PlaySound(sounds::kChangeLane);
}

engine::Ref<Waypoint> CorePlayerController::Neighbour(int direction) const {
    return direction < 0 ? _activeWaypoint->leftWaypoint : _activeWaypoint->rightWaypoint;
}

void CorePlayerController::Turn() {
    const auto direction = static_cast<float>(turnDirection());
    const engine::Ref<Waypoint> target = Neighbour(turnDirection());
    // The offset from the target's line counts as negative on its left, so in a right turn an
    // offset of -0.7 leaves 0.7 to go.
    const float remaining = -direction * target->DistanceFromForwardDirection(transform().position());
    const float step = GameRuntime::Runtime->modifiedSpeed() * Time::deltaTime() * kTurnSpeedShare;
    _sideStep = transform().right() * (direction * std::min(step, remaining));

    // The last step is cut to what is left: with a step of 0.2 and 0.1 remaining, _sideStep is 0.1
    // and the target becomes the active lane. If the two are equal, the turn ends a frame later,
    // with 0 remaining.
    if (step > remaining) {
        _activeWaypoint = target;
        ExitTurnState();
    } else if (HasAnyState(JUMP | FALL)) {
        const float yaw = _jumpTurnRotateCurve.Evaluate(1 - remaining) * _jumpTurnRotateAngle * direction;
        _visual->SetLocalEulerAngles({0, yaw, 0});
    }
}

void CorePlayerController::ExitTurnState() {
    _visual->SetLocalRotation({});
    RemoveState(TURNING_LEFT | TURNING_RIGHT);
    // Comes before the queue is handled, or it would take away the step of a turn that the queue
    // has just started.
    _updater -= {this, &CorePlayerController::Turn};
    ProcessCommandQueue(_horizontalCommandQueue);
}

void CorePlayerController::RunTicker() {
    _runChangeTimer -= Time::deltaTime();
    if (_runChangeTimer > 0) return;
    PickRunVariation();
    _runChangeTimer = engine::Random().Range(kShortestRunVariation, kLongestRunVariation);
}

// Takes the first bound that is not below the draw: 0.5 passes 0.4 and stops at 0.66, which gives
// 1. A draw above 0.88 passes all three and gives 3, so there is one more clip than there are
// bounds.
void CorePlayerController::PickRunVariation() {
    const auto* picked = std::ranges::lower_bound(kRunVariationOdds, engine::Random().Value());
    _animator->SetInteger("runSelector", static_cast<int>(picked - kRunVariationOdds));
}

// Removing the ticker first keeps a second call with true from adding it twice.
void CorePlayerController::SetRunVaried(bool varied) {
    _updater -= {this, &CorePlayerController::RunTicker};
    if (varied) _updater += {this, &CorePlayerController::RunTicker};
}

}  // namespace glitzway::runner

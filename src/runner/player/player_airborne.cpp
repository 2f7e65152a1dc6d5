/*
 * Takes the runner off the ground and back: jumps, bounces, the short level walk off an edge,
 * falls and flight. A jump is a step that follows a curve and hands over to the fall when the rise
 * is complete; the air-walk hands over in the same way when its time is up. Landing clears the
 * fall, restores the running pose and plays the vertical command that waited.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "runner/player/core_player_controller.h"
#include "runner/sounds.h"

namespace glitzway::runner {
namespace {

namespace Time = engine::Time;

constexpr int kJumpClips = 3;
/// Wider in flight, to take the coins in the sky with less aim.
constexpr float kFlightRadiusFactor = 2;

}  // namespace

using enum PlayerState;

void CorePlayerController::StartCommandJump(std::string_view trigger) {
    if (!CanControl() || HasAnyState(JUMP | FLY)) return;
    // A jump asked for while falling is kept, and `ExitFallState` carries it out on landing.
    if (playerHasState(FALL)) {
        _verticalCommandQueue = PlayerCommands::JUMP;
        return;
    }
    _currentJump = {_defaultJump.height + _jumpModifier.height, _defaultJump.duration + _jumpModifier.duration};
    engine::AudioManager::PlaySound(_jumpSound);
    EnterJumpState(trigger);
}

void CorePlayerController::StartCommandBounce(JumpShape bounce, std::string_view trigger) {
    // Neither control nor a fall is checked, because the track launches the runner here, not the
    // player.
    if (playerHasState(FLY)) return;
    _currentJump = bounce;
    AddState(BOUNCE);
    EnterJumpState(trigger);
}

// The curve's last value is kept, so a bounce in mid-jump rises from where the jump began.
void CorePlayerController::EnterJumpState(std::string_view trigger) {
    ExitRoll();
    AddState(JUMP);
    _jumpTimer = 0;
    _verticalForce = 0;
    AddStep({this, &CorePlayerController::Jump});
    _avoided.BeginJump(_lastFallTarget);

    _animator->SetInteger("jumpSelector", 1 + engine::Random().Range(0, kJumpClips));
    _animator->SetTrigger(trigger);
    _animator->SetBool("land", false);
    SetMagnetArmShown(false);
}

void CorePlayerController::Jump() {
    _jumpTimer += Time::deltaTime();
    // After 0.1 s of a 0.4 s rise this is 0.25. A duration of zero gives 1 without dividing.
    const float progress = _jumpTimer < _currentJump.duration ? _jumpTimer / _currentJump.duration : 1;
    const float height = _jumpCurve.Evaluate(progress) * _currentJump.height;
    // Only the gain since the last frame is passed on. With a height of 2, a curve going from 0.5
    // to 0.75 gives a step of 0.5, and the steps add up to the full height at any frame rate.
    _verticalStep = transform().up() * (height - _lastJumpCurveEvaluation);
    _lastJumpCurveEvaluation = height;
    if (progress < 1) return;
    ExitJumpState();
    EnterFallState();
}

void CorePlayerController::ExitJumpState() {
    _verticalForce = 0;
    _lastJumpCurveEvaluation = 0;
    RemoveState(JUMP | BOUNCE);
    AddState(FALL);
    _updater -= {this, &CorePlayerController::Jump};
}

void CorePlayerController::EnterAirWalk() {
    _airIdleTimer = kAirWalkDuration;
    AddState(AIRWALK);
    AddStep({this, &CorePlayerController::AirWalking});
}

void CorePlayerController::AirWalking() {
    _airIdleTimer -= Time::deltaTime();
    if (_airIdleTimer > 0) return;
    ExitAirWalk();
    EnterFallState();
}

void CorePlayerController::ExitAirWalk() {
    RemoveState(AIRWALK);
    _updater -= {this, &CorePlayerController::AirWalking};
}

void CorePlayerController::EnterFallState() {
    _animator->SetBool("land", false);
    AddState(FALL);
}

void CorePlayerController::ExitFallState() {
    RemoveState(FALL);
    _avoided.EndJump();
    _visual->SetLocalRotation({});
    _animator->SetBool("land", true);
    _animator->SetTrigger("run");
    SetMagnetArmShown(true);
    engine::AudioManager::PlaySound(sounds::kLand);

    // `FALL` must be gone by now, or a waiting jump would only be queued again. The detector has
    // been switched off above, so a new jump can switch it on. A waiting roll starts before the
    // state picks the landing effect.
    ProcessCommandQueue(_verticalCommandQueue);
    InteractSelf(playerHasState(ROLL) ? "PlayerGroundRoll" : "PlayerGround");
}

void CorePlayerController::EnterFlyState() {
    // Emptied first, because `ExitFallState` below would otherwise start the waiting jump or roll.
    _verticalCommandQueue.reset();
    _verticalStep = {};
    ExitRoll();
    ExitJumpState();
    ExitAirWalk();
    // Comes after `ExitJumpState`, which sets `FALL` even if there was no jump.
    ExitFallState();

    AddState(FLY | INVULNERABLE);
    // From a height of 1, this is (9 - 1) / 2 = 4 units per second.
    _calculatedTakeoffSpeed = (kSkyLineHeight - transform().position().y) / kTakeOffDuration;
    AddStep({this, &CorePlayerController::Fly});
    _body->SetRadius(_standingBody.radius * kFlightRadiusFactor);
    _animator->SetFloat("stateHeight", 1);
}

void CorePlayerController::Fly() {
    transform().Translate(transform().up() * (_calculatedTakeoffSpeed * Time::deltaTime()));
    // Only the climb ends here; `FLY` stays set until `ExitFlyState`.
    if (transform().position().y >= kSkyLineHeight) _updater -= {this, &CorePlayerController::Fly};
}

void CorePlayerController::ExitFlyState() {
    RemoveState(FLY | INVULNERABLE);
    // Still in the chain if the flight ends during the climb.
    _updater -= {this, &CorePlayerController::Fly};
    _body->SetRadius(_standingBody.radius);
    _animator->SetFloat("stateHeight", -1);
}

}  // namespace glitzway::runner

/*
 * Starts, times and ends the runner's roll. EnterRollState sets the ROLL state, the timer and the
 * lowered body together and adds Roll as a step for each frame; ExitRoll undoes them. A command
 * that comes late in a roll waits in _verticalCommandQueue until Roll has ended the present one.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "runner/camera/camera_controller.h"
#include "runner/player/core_player_controller.h"
#include "runner/sounds.h"

namespace glitzway::runner {
namespace {

constexpr int kRollClips = 3;
/// The clip in which the boy turns head over heels instead of sliding.
constexpr int kSomersault = 3;

}  // namespace

using enum PlayerState;

void CorePlayerController::StartCommandRoll() {
    if (!CanControl() || playerHasState(FLY)) return;
    PopBubble();
    // Before this share of the roll a new command starts it afresh, and from there on it is
    // queued. If the share were 0.5 and the duration 1, a command at 0.3 would restart the roll
    // and one at 0.6 would wait.
    if (playerHasState(ROLL) && _rollTimer >= kRollRestartShare * _rollDuration) {
        _verticalCommandQueue = PlayerCommands::ROLL;
        return;
    }
    if (playerHasState(JUMP)) ExitJumpState();
    EnterRollState();
}

void CorePlayerController::EnterRollState() {
    _verticalForce = -kRollDive;
    EnterAirWalk();
    _rollTimer = 0;
    AddState(ROLL);
    AddStep({this, &CorePlayerController::Roll});
    SetBodyHeight(kRollHeightShare);
    _avoided.SetRolling(true);

    const int clip = 1 + engine::Random().Range(0, kRollClips);
    _animator->SetInteger("slideSelector", clip);
    _animator->SetTrigger("slide");
    SetMagnetArmShown(false);
    engine::AudioManager::PlaySound(clip == kSomersault && _isMale ? sounds::kSomersault : sounds::kSlide);
    camController->setCameraTargetRoll();
    if (!playerHasState(FALL)) InteractSelf("PlayerGroundRoll");
}

void CorePlayerController::Roll() {
    _rollTimer += engine::Time::deltaTime();
    if (_rollTimer < _rollDuration) return;
    // ROLL has to be cleared before the queue is handled: a queued roll that still found it set
    // would only be queued again.
    ExitRoll();
    ProcessCommandQueue(_verticalCommandQueue);
}

void CorePlayerController::ExitRoll() {
    RemoveState(ROLL);
    _updater -= {this, &CorePlayerController::Roll};
    SetBodyHeight(1);
    _avoided.SetRolling(false);
    SetMagnetArmShown(true);
}

// Scales the centre along with the height, and from the standing values, so repeated calls do not
// add up. A body of height 2 centred at 1 spans 0 to 2; at a share of 0.5 it spans 0 to 1, so the
// feet stay put.
void CorePlayerController::SetBodyHeight(float share) {
    _body->SetCenter(_standingBody.center * share);
    _body->SetHeight(_standingBody.height * share);
}

}  // namespace glitzway::runner

/*
 * Moves the imagined runner frame by frame, starting from a snapshot of the real one. Step judges
 * contacts at the old position, advances the frame, runs the timers and moves sideways; then the
 * jump, the flight or the ground sets _verticalStep, and prizes are taken at the new height. Obey
 * does not check whether a command is possible, so CanObey must be asked first. Each step reads
 * the next surveyed moment, so the course must hold more moments than steps are taken.
 */
#include <algorithm>
#include <cmath>

#include "drive/autoplay/ghost.h"
#include "drive/autoplay/wishes.h"
#include "runner/chasers/core_chaser_controller.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/world/waypoint.h"

namespace glitzway::drive {
namespace {

using namespace runner;
using engine::Time::kStep;
using Rules = PlayerController;

constexpr int kLanes = 3;
constexpr float kOnTheGround = 1e-3f;

float LaneX(int lane) {
    // Lanes 0, 1 and 2 lie at -1, 0 and 1.
    return static_cast<float>(lane - 1);
}

}  // namespace

using enum PlayerState;

Ghost::Ghost(const Course& course, const Wishes& wishes) : _course(&course), _wishes(&wishes) {
    const PlayerController& player = *PlayerController::player;
    _state = static_cast<int>(player.state());
    _lane = LaneIndex(player.activeWaypoint()->lane);
    _turn = player.turnDirection();
    _jump = {player.currentJumpHeight(), player.currentJumpDuration()};
    _jumpTimer = player.jumpTimer();
    // Jump moves by the change in rise, so without the rise reached so far its first step would
    // add the whole height again.
    _jumpRise = Has(JUMP) ? physique().jumpCurve.Evaluate(_jumpTimer / _jump.duration) * _jump.height : 0;
    _leaping = player.isLeaping();
    _rollTimer = player.rollTimer();
    _airWalkLeft = player.airIdleTimer();
    _fallPerFrame = -player.verticalForce();
    _verticalStep = player.verticalStep().y;
    _chased = engine::FindObjectOfType<CoreChaserController>()->state() == ChaserState::CHASE;

    PowerupManager& powerups = player.powerupManager();
    _bubble = powerups.handler(PowerupType::BUBBLE).timeLeft();
    _flight = powerups.handler(PowerupType::SUPER_COSTUME).timeLeft();
    _magnet = powerups.handler(PowerupType::MAGNET).timeLeft();
    _shoes = powerups.handler(PowerupType::SHOES).timeLeft();

    // Contacts lag a frame behind movement, so what the runner knows it touches is what it touched a step ago.
    const engine::Vec3 position = player.transform().position();
    _x = position.x - static_cast<float>(_turn) * now().travel * Rules::kTurnSpeedShare;
    _y = position.y - _verticalStep;
    // Marks present contacts as old, so that the first MeetBlocks does not punish the runner again
    // for what it has already hit.
    for (const Block& block : now().blocks) {
        if (Clearance(block, now().z - now().travel) > kOnTheGround) continue;
        _touching |= block.bit;
        _rayLift = std::max(_rayLift, block.y.max - block.y.min);
    }
    _x = position.x;
    _y = position.y;
}

bool Ghost::CanObey(PlayerCommands command) const {
    switch (command) {
        case PlayerCommands::TURN_LEFT: return _turn == 0 && _lane > 0;
        case PlayerCommands::TURN_RIGHT: return _turn == 0 && _lane < kLanes - 1;
        // AIRWALK does not bar a jump, so a runner that has just left an edge can still take off
        // until its fall begins.
        case PlayerCommands::JUMP: return !Has(JUMP | FALL | FLY);
        case PlayerCommands::ROLL:
            return !Has(FLY) && (!Has(ROLL) || _rollTimer < Rules::kRollRestartShare * physique().rollDuration);
        default: return true;
    }
}

void Ghost::Obey(PlayerCommands command) {
    switch (command) {
        case PlayerCommands::TURN_LEFT: return StartTurn(-1);
        case PlayerCommands::TURN_RIGHT: return StartTurn(1);
        case PlayerCommands::JUMP: return StartJump(_shoes > 0 ? physique().shoesJump : physique().jump);
        case PlayerCommands::ROLL:
            // Must come before the dive speed is set below, because EndJump zeroes the fall.
            if (Has(JUMP)) EndJump();
            Remove(INVULNERABLE);
            Add(ROLL | AIRWALK);
            _bubble = _rollTimer = 0;
            _airWalkLeft = Rules::kAirWalkDuration;
            _fallPerFrame = Rules::kRollDive;
            return;
        default: return;
    }
}

void Ghost::Step() {
    if (!isDead()) MeetBlocks();
    if (isDead()) return;
    ++_frame;
    RunTimers();
    if (_turn != 0) Turn();
    if (Has(JUMP)) Jump();
    if (Has(FLY)) {
        _verticalStep = std::min(Rules::kSkyLineHeight - _y, Rules::kSkyLineHeight / Rules::kTakeOffDuration * kStep);
    } else if (!Has(JUMP)) {
        FollowGround();
    }
    _y += _verticalStep;
    TakePrizes();
    if (isInRequiredState()) score += _wishes->frameInState;
}

void Ghost::RunTimers() {
    if (Has(ROLL) && (_rollTimer += kStep) >= physique().rollDuration) Remove(ROLL);
    if (Has(AIRWALK) && (_airWalkLeft -= kStep) <= 0) {
        Remove(AIRWALK);
        Add(FALL);
    }
    _rampFrames = std::max(0, _rampFrames - 1);
    if (_flight <= 0) Remove(FLY);
    if (_flight <= 0 && _bubble <= 0) Remove(INVULNERABLE);
    // Counted down after the checks above, so a state ends in the frame after its timer runs out.
    // The timers may sink below 0, as they are only compared with it.
    for (float* timer : {&_bubble, &_flight, &_magnet, &_shoes}) *timer -= kStep;
}

void Ghost::StartTurn(int direction) {
    // A turn reversed midway starts from the lane it was heading for: from lane 1 with _turn 1,
    // turning back makes _lane 2 and _turn -1, so the target is lane 1 again. With no turn under
    // way this adds 0.
    _lane += _turn;
    _turn = direction;
    Remove(ROLL | TURNING_LEFT | TURNING_RIGHT);
    Add(direction < 0 ? TURNING_LEFT : TURNING_RIGHT);
}

void Ghost::Turn() {
    const float step = now().travel * Rules::kTurnSpeedShare;
    const float target = LaneX(_lane + _turn);
    // The last step is cut short to end exactly on the lane's centre, and only then does _lane
    // change.
    if (step <= std::abs(target - _x)) {
        _x += static_cast<float>(_turn) * step;
        return;
    }
    _x = target;
    _lane += _turn;
    _turn = 0;
    Remove(TURNING_LEFT | TURNING_RIGHT);
}

void Ghost::StartJump(JumpShape jump) {
    Remove(ROLL);
    Add(JUMP);
    _jump = jump;
    _jumpTimer = _fallPerFrame = 0;
    _leaping = true;
}

void Ghost::Jump() {
    _jumpTimer += kStep;
    const float rise = physique().jumpCurve.Evaluate(_jumpTimer / _jump.duration) * _jump.height;
    _verticalStep = rise - _jumpRise;
    _jumpRise = rise;
    // When the jump ends here, FollowGround runs in the same frame and replaces this last step
    // with the first of the fall, unless the runner flies.
    if (_jumpTimer >= _jump.duration) EndJump();
}

void Ghost::EndJump() {
    Remove(JUMP | BOUNCE);
    Add(FALL);
    _jumpRise = _fallPerFrame = 0;
}

void Ghost::FollowGround() {
    // The lift raises the probe by the height of the blocks touched, so that their tops are found
    // even when they are above the body's middle.
    const Block* below = BlockBelow(_x, _y + bodyHeight() / 2 + _rayLift);
    if (!below && !_touchesRamp) _rayLift = 0;
    const float height = _y - (below ? below->ground : 0);
    if (height <= kOnTheGround) {
        // Also lifts a runner that is below the surface: with the feet at 0.2 and ramp ground at
        // 0.3, height is -0.1 and the step is 0.1 upwards.
        _verticalStep = -height;
        return Land();
    }
    if (!Has(AIRWALK | FALL)) {
        Add(AIRWALK);
        _airWalkLeft = Rules::kAirWalkDuration;
    }
    if (!Has(FALL)) return;
    _fallPerFrame += physique().gravity * kStep;
    // The fall is cut to the height left, so the feet stop on the surface: with 0.1 left, a fall
    // of 0.3 becomes 0.1.
    if (_fallPerFrame > height) {
        _fallPerFrame = height;
        Land();
    }
    _verticalStep = -_fallPerFrame;
}

void Ghost::Land() {
    Remove(FALL);
    _leaping = false;
}

float Ghost::bodyHeight() const {
    return physique().height * (Has(ROLL) ? Rules::kRollHeightShare : 1);
}

bool Ghost::isInRequiredState() const {
    const int required = static_cast<int>(_wishes->requiredState);
    return (_state & required) == required;
}

// Packs the classes like digits of a number with mixed bases. Their product is 15,728,640, so
// different classes cannot share a key; a new class must keep the product within 32 bits.
std::uint32_t Ghost::likeness() const {
    std::uint32_t key = 0;
    const auto fold = [&key](float value, float resolution, std::uint32_t classes) {
        key = key * classes + std::min(static_cast<std::uint32_t>(std::max(0.f, value / resolution)), classes - 1);
    };
    // The offset puts lane centres in the middle of a class: x of -1, 0 and 1 give 0, 2 and 4, and
    // the places between lanes give 1 and 3.
    fold(_x + 1.25f, 0.5f, 5);
    fold(static_cast<float>(_turn + 1), 1, 3);
    fold(_y + 0.1f, 0.2f, 64);
    fold(Has(JUMP) ? 1 + _jumpTimer : 0, 0.1f, 32);
    fold(Has(FALL) ? 0.05f + _fallPerFrame : 0, 0.05f, 8);
    fold(Has(ROLL) ? 0.2f + _rollTimer : 0, 0.2f, 8);
    for (bool flag : {_chased, _shoes > 0, Has(INVULNERABLE)}) key = key * 2 + flag;
    return key;
}

}  // namespace glitzway::drive

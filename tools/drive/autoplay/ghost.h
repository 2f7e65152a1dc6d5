#pragma once

#include <cstdint>

#include "drive/autoplay/course.h"

namespace glitzway::drive {

/// The runner as a practised player imagines it: a copy that moves by the same rules over a surveyed course, and adds
/// up what it gains and risks. It never buffers a command, and cannot affect the game.
class Ghost {
public:
    /// Starts as the real runner is now. Both arguments must outlive it.
    Ghost(const Course& course, const Wishes& wishes);

    /// Whether the command would take effect at once.
    bool CanObey(runner::PlayerCommands command) const;
    void Obey(runner::PlayerCommands command);
    void Step();

    bool isDead() const { return Has(runner::PlayerState::DEAD); }
    /// Equal for ghosts of one frame whose futures are much the same.
    std::uint32_t likeness() const;

    float score = 0;

private:
    using State = runner::PlayerState;

    bool Has(State flags) const { return _state & static_cast<int>(flags); }
    void Add(State flags) { _state |= static_cast<int>(flags); }
    void Remove(State flags) { _state &= ~static_cast<int>(flags); }
    const Moment& now() const { return _course->moments[static_cast<std::size_t>(_frame)]; }
    const Physique& physique() const { return _course->physique; }
    float bodyHeight() const;
    bool isInRequiredState() const;
    /// The room between the body and a block, with the runner at `z`; negative when they touch.
    float Clearance(const Block& block, float z) const;
    const Block* BlockBelow(float x, float y) const;

    void StartTurn(int direction);
    void StartJump(JumpShape jump);
    void EndJump();
    void Turn();
    void RunTimers();
    void Jump();
    void FollowGround();
    void Land();

    void MeetBlocks();
    void Touch(const Block& block);
    void TouchWhileTurning(const Block& block);
    void TouchSolidAhead(const Block& block);
    void Stumble();
    void CountFeats(const Block& block);
    void TakePrizes();
    void TakePowerup(runner::PowerupType type);

    const Course* _course;
    const Wishes* _wishes;
    int _frame = 0;
    int _state = 0;

    float _x = 0;
    float _y = 0;
    /// 0 is the left lane. During a lane change, the one that it left.
    int _lane = 0;
    int _turn = 0;

    JumpShape _jump;
    float _jumpTimer = 0;
    float _jumpRise = 0;
    /// Has not landed since it last jumped.
    bool _leaping = false;
    float _rollTimer = 0;
    float _airWalkLeft = 0;
    float _fallPerFrame = 0;
    float _verticalStep = 0;
    float _rayLift = 0;
    bool _touchesRamp = false;
    int _rampFrames = 0;

    /// The bits of blocks.
    std::uint64_t _touching = 0;
    std::uint64_t _counted = 0;
    bool _chased = false;

    /// Seconds left of each.
    float _bubble = 0;
    float _flight = 0;
    float _magnet = 0;
    float _shoes = 0;
};

}  // namespace glitzway::drive

#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/curve.h"
#include "runner/player/core_player_controller.h"
#include "runner/powerups/powerup_type.h"

/// What a player sees of the track ahead, in plain numbers that a plan can be tried against many times over.
namespace glitzway::drive {

using JumpShape = runner::CorePlayerController::JumpShape;

struct Span {
    float min = 0;
    float max = 0;

    bool Contains(float value) const { return min <= value && value <= max; }
    /// 0 for spans that overlap.
    float GapTo(Span other) const { return std::max({0.f, min - other.max, other.min - max}); }
};

/// An obstacle, where it will be in one particular frame.
struct Block {
    enum class Kind { Solid, Ramp, Bouncer };

    Kind kind = Kind::Solid;
    /// The same in every frame, and no other block's.
    std::uint64_t bit = 0;
    Span x, y, z;
    /// Bit 0 is the left lane.
    int lanes = 0;
    /// The height of its top at its front, and under the runner in this frame.
    float frontTop = 0;
    float ground = 0;
    JumpShape bounce;
};

/// A pickup, and how much the player wants it.
struct Prize {
    Span x, y;
    float worth = 0;
    bool isCoin = false;
    runner::PowerupType powerup = runner::PowerupType::NONE;
};

/// One of the coming frames. The runner cannot choose its pace, so it is known where along the track it will be.
struct Moment {
    float z = 0;
    /// How far it came in this frame.
    float travel = 0;
    /// Those within a step of the runner.
    std::vector<Block> blocks;
    /// Those that it draws level with.
    std::vector<Prize> prizes;
};

/// How the runner moves in this run.
struct Physique {
    float height = 0;
    float radius = 0;
    float gravity = 0;
    float rollDuration = 0;
    engine::Curve jumpCurve;
    JumpShape jump, shoesJump, bubbleBounce;
    float magnetRadius = 0;
};

struct Course {
    Physique physique;
    /// The first is the present.
    std::vector<Moment> moments;
};

struct Wishes;

/// Looks that many frames ahead in the running game.
Course SurveyCourse(int frames, const Wishes& wishes);

}  // namespace glitzway::drive

/*
 * Works out what the blocks and prizes around the imagined runner do to it in one frame. Step
 * calls MeetBlocks before it moves the runner and TakePrizes after, so contacts are judged where
 * the last step ended and prizes where the new one does. Both write into the position, state
 * flags, timers and score that the movement code shares. Two sets of block bits carry over between
 * frames: _touching tells a new contact from a lasting one, and _counted lets a block earn a feat
 * only once.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/autoplay/ghost.h"
#include "drive/autoplay/wishes.h"
#include "runner/player/player_controller.h"

namespace glitzway::drive {
namespace {

using namespace runner;
using Rules = PlayerController;

/// The foresight is never exact, so each frame spent this close to something solid costs a little.
constexpr float kComfortableClearance = 0.12f;
constexpr float kNearMissCost = 4;
/// A bouncer that is not run straight onto may well be missed.
constexpr float kGlancingBounceCost = 60;
/// A prize is counted on only when it is well within reach.
constexpr float kSureReach = 0.6f;
/// Power-ups outlast a plan, so their true length does not matter to it.
constexpr float kLongEnough = 60;

}  // namespace

using enum PlayerState;

float Ghost::Clearance(const Block& block, float z) const {
    const float radius = physique().radius;
    const float dx = block.x.GapTo({_x, _x});
    const float dy = block.y.GapTo({_y + radius, _y + bodyHeight() - radius});
    const float dz = block.z.GapTo({z, z});
    return std::sqrt(dx * dx + dy * dy + dz * dz) - radius;
}

// Callers pass the height of a probe above the feet, so a block that the feet have sunk into is
// still found. Null means that no block qualifies.
const Block* Ghost::BlockBelow(float x, float y) const {
    const Block* highest = nullptr;
    for (const Block& block : now().blocks) {
        const bool isBelow = block.x.Contains(x) && block.z.Contains(now().z) && block.y.max <= y;
        if (isBelow && block.kind != Block::Kind::Bouncer && (!highest || block.y.max > highest->y.max))
            highest = &block;
    }
    return highest;
}

void Ghost::MeetBlocks() {
    // The old set is kept for comparison, so a lasting contact reaches Touch only in its first
    // frame.
    const std::uint64_t touchedBefore = std::exchange(_touching, 0);
    _touchesRamp = false;
    for (const Block& block : now().blocks) {
        const float clearance = Clearance(block, now().z);
        if (clearance <= 0) {
            _touching |= block.bit;
            _touchesRamp |= block.kind == Block::Kind::Ramp;
            if (!(touchedBefore & block.bit)) Touch(block);
        } else if (clearance < kComfortableClearance && block.kind == Block::Kind::Solid) {
            // Only a front still ahead, with its top clearly above the feet, costs anything.
            if (_y < block.frontTop - kComfortableClearance && now().z < block.z.min) score -= kNearMissCost;
        }
        if (!(_counted & block.bit)) CountFeats(block);
    }
}

void Ghost::Touch(const Block& block) {
    _counted |= block.bit;
    if (Has(FLY)) return;
    // Tested before invulnerability, since a bouncer throws an invulnerable runner too.
    if (block.kind == Block::Kind::Bouncer) {
        if (_turn != 0 || Has(JUMP | FALL)) score -= kGlancingBounceCost;
        Remove(FALL);
        Add(BOUNCE);
        return StartJump(block.bounce);
    }
    if (Has(INVULNERABLE)) return;
    if (block.kind == Block::Kind::Ramp) _rayLift = block.y.max - block.y.min;
    if (_turn != 0) return TouchWhileTurning(block);
    // With lanes 6, binary 110, lane 0 yields 0 and the block is ignored, while lane 1 yields 1.
    if (!(block.lanes >> _lane & 1)) return;

    const bool isOnIt = BlockBelow(_x, _y + bodyHeight() / 2) == &block;
    _rayLift = block.y.max - block.y.min;
    if (block.kind == Block::Kind::Ramp) {
        // Until RunTimers has counted this down, a runner keeping its lane is not tripped by the
        // solid block that a ramp leads onto.
        _rampFrames = Rules::kRampTicks;
        if (!Has(FALL)) _y = isOnIt ? block.ground : block.frontTop;
    } else if (!isOnIt && _rampFrames == 0) {
        TouchSolidAhead(block);
    }
}

void Ghost::TouchWhileTurning(const Block& block) {
    if (block.lanes >> _lane & 1) {
        // Measures how much of the block still lies on the side the runner is heading for: turning
        // right at 0.2 past a block that ends at 0.5 leaves 0.3. Beyond kSideReach that is fatal;
        // a lesser overlap is a stumble, and only near the block's front.
        if ((_turn < 0 ? _x - block.x.min : block.x.max - _x) > Rules::kSideReach) return Add(DEAD);
        if (now().z < block.z.min + physique().radius) Stumble();
        return;
    }
    if (BlockBelow(_x + static_cast<float>(_turn) * Rules::kSideReach, _y + Rules::kSideProbeHeight) == &block) return;
    // A block too high to step onto throws the runner back to the lane it left, unless it is
    // nearly past. It stumbles either way.
    if (now().z <= block.z.max - physique().radius) StartTurn(-_turn);
    Stumble();
}

// With a body height of 1 and the feet at 0, a front top of 0.6 is above the body's middle and
// kills, while one of 0.4 costs a stumble and lifts the feet to 0.4.
void Ghost::TouchSolidAhead(const Block& block) {
    if ((block.z.min + block.z.max) / 2 <= now().z) return;
    if (_y + bodyHeight() / 2 < block.frontTop) return Add(DEAD);
    if (_y < block.frontTop && !Has(FALL)) Stumble();
    if (!Has(JUMP)) _y = block.frontTop;
}

// The first stumble starts a chase, and another during it kills. Only a bubble ends the chase.
void Ghost::Stumble() {
    if (std::exchange(_chased, true)) return Add(DEAD);
    score += _wishes->stumble;
}

void Ghost::CountFeats(const Block& block) {
    if (block.kind == Block::Kind::Bouncer || !block.x.Contains(_x)) return;
    const float pastTheEnd = now().z - block.z.max;
    // The window is as long as the frame's travel, so a jump is judged just as the body clears the
    // block. With a radius of 0.3 and a travel of 0.2, a block ending at 10 counts between 10.3
    // and 10.5.
    if (_leaping && _y > block.y.max && pastTheEnd > physique().radius &&
        pastTheEnd < physique().radius + now().travel) {
        score += _wishes->jumpOver;
    } else if (Has(ROLL) && _y + bodyHeight() < block.y.min && block.z.GapTo({now().z - now().travel, now().z}) == 0) {
        score += _wishes->rollUnder;
    } else {
        return;
    }
    _counted |= block.bit;
}

void Ghost::TakePrizes() {
    for (const Prize& prize : now().prizes) {
        const float reach = prize.isCoin && _magnet > 0 ? physique().magnetRadius : physique().radius;
        const Span axis{_y + physique().radius, _y + bodyHeight() - physique().radius};
        if (std::hypot(prize.x.GapTo({_x, _x}), prize.y.GapTo(axis)) > reach * kSureReach) continue;
        if (!prize.isCoin || isInRequiredState()) score += prize.worth;
        TakePowerup(prize.powerup);
    }
}

void Ghost::TakePowerup(PowerupType type) {
    switch (type) {
        case PowerupType::BUBBLE:
            _bubble = physique().bubbleBounce.duration;
            _chased = false;
            Add(INVULNERABLE | BOUNCE);
            return StartJump(physique().bubbleBounce);
        case PowerupType::SUPER_COSTUME:
            _flight = kLongEnough;
            Remove(JUMP | FALL | ROLL | AIRWALK);
            return Add(FLY | INVULNERABLE);
        case PowerupType::MAGNET: _magnet = kLongEnough; return;
        case PowerupType::SHOES: _shoes = kLongEnough; return;
        default: return;
    }
}

}  // namespace glitzway::drive

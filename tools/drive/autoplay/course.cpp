/*
 * Forecasts the stretch ahead as one moment per frame, with the blocks and prizes that the runner
 * meets in each. SurveyCourse reads the player and the runtime once, and Pace then lays out where
 * the runner will be, frame by frame. Obstacles and pickups are sorted into those moments by their
 * distance along z, so the moments have to exist first and must keep rising in z.
 */
#include "drive/autoplay/course.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "drive/autoplay/wishes.h"
#include "engine/physics/collider.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/triggers/triggers.h"
#include "runner/world/moving_obstacle.h"
#include "runner/world/waypoint.h"

namespace glitzway::drive {
namespace {

using namespace runner;
using engine::Bounds;
using engine::Time::kStep;

/// A block is listed in the frames in which the runner's middle is this near to it.
constexpr float kNearby = 1;

Physique MeasurePhysique(const PlayerController& player, const GameRuntime& runtime) {
    const GameConfigData& config = runtime.gameConfig();
    const JumpShape jump{player.defaultJumpHeight(), player.defaultJumpDuration()};
    return {
        .height = player.standingBody().height,
        .radius = player.standingBody().radius,
        .gravity = runtime.gravity(),
        .rollDuration = player.rollDuration(),
        .jumpCurve = player.jumpCurve(),
        .jump = jump,
        .shoesJump = {jump.height + config.shoesJumpHeightModifier, jump.duration + config.shoesJumpDurationModifier},
        .bubbleBounce = {config.bubbleBounceHeight + PlayerController::kBubbleExtraHeight, config.bubbleBounceDuration},
        .magnetRadius = config.magnetRadius,
    };
}

// Answers one moment more than `frames`, as the first is the present. In the others, `travel` is
// the step that led to that moment.
std::vector<Moment> Pace(int frames, const PlayerController& player, const GameRuntime& runtime) {
    const float flightLeft = player.powerupManager().handler(PowerupType::SUPER_COSTUME).timeLeft();
    std::vector<Moment> moments{{.z = player.transform().position().z, .travel = runtime.modifiedSpeed() * kStep}};
    for (int frame = 0; frame < frames; ++frame) {
        // The modified speed is only counted on while the costume lasts. Frames after that use the
        // plain speed, and with no flight time left this holds from the first one on.
        const bool flies = static_cast<float>(frame) * kStep < flightLeft;
        const float travel = (flies ? runtime.modifiedSpeed() : runtime.speed()) * kStep;
        moments.push_back({.z = moments.back().z + travel, .travel = travel});
    }
    return moments;
}

/// Traffic covers a share of the distance that the runner covers beyond a certain point.
struct Approach {
    // With a share of 0, the default, the obstacle stands still.
    float share = 0;
    float from = 0;
};

template <class Traffic>
std::optional<Approach> ApproachOf(const Obstacle& obstacle, const Bounds& body) {
    const auto* traffic = dynamic_cast<const Traffic*>(&obstacle);
    if (!traffic) return std::nullopt;
    // Its bounds already include the way it has come, so only what the runner covers from now on
    // counts.
    if (traffic->hasSetOff()) return Approach{traffic->speedMultiplier(), body.center.z};

    const auto trigger = obstacle.gameObject().GetComponentInChildren<ObstacleTrigger>();
    // The runner is past the trigger and the traffic has not set off, so it is treated as standing
    // still.
    if (!trigger || trigger->selfCollider().bounds().max().z < body.min().z) return std::nullopt;
    // The runner's front touches the trigger before the middle does. With a trigger that begins at
    // 50 and half a body depth of 0.5, the traffic sets off when the middle is at 49.5.
    const float setsOffAt = trigger->selfCollider().bounds().min().z - body.extents.z;
    return Approach{traffic->speedMultiplier(), std::max(setsOffAt, body.center.z)};
}

Block BlockOf(const Obstacle& obstacle) {
    const Bounds& bounds = obstacle.selfCollider().bounds();
    Block block{
        .kind = obstacle.noFrontalInteraction ? Block::Kind::Ramp : Block::Kind::Solid,
        .x = {bounds.min().x, bounds.max().x},
        .y = {bounds.min().y, bounds.max().y},
        .z = {bounds.min().z, bounds.max().z},
        .lanes = static_cast<int>(obstacle.lane()),
    };
    // Being a bouncer outweighs the ramp or solid kind chosen above.
    if (const auto* bouncer = dynamic_cast<const Bouncer*>(&obstacle)) {
        block.kind = Block::Kind::Bouncer;
        block.bounce = {bouncer->jumpHeight, bouncer->jumpDuration};
    }
    return block;
}

/// Answers whether the runner will come near it.
bool AddObstacle(const Obstacle& obstacle, std::uint64_t bit, const Bounds& body, std::vector<Moment>& moments) {
    const Block now = BlockOf(obstacle);
    const Approach approach = ApproachOf<MovingObstacle>(obstacle, body)
                                  .value_or(ApproachOf<MovingBouncer>(obstacle, body).value_or(Approach{}));
    const engine::Curve& top = obstacle.waypoint().forwardPath;
    const float base = obstacle.transform().position().y;

    bool met = false;
    for (Moment& moment : moments) {
        // With a share of 0.5 from 100 on, a runner at 110 finds the block 5 nearer than it is
        // now. Before 100 the max keeps it in place.
        const float advance = approach.share * std::max(0.f, moment.z - approach.from);
        const Span z{now.z.min - advance, now.z.max - advance};
        if (z.GapTo({moment.z, moment.z}) > kNearby) continue;
        Block& block = moment.blocks.emplace_back(now);
        // The same bit marks this obstacle in each moment that lists it, so its blocks can be
        // known as one thing.
        block.bit = bit;
        block.z = z;
        block.frontTop = base + top.Evaluate(0);
        // The path is read at the runner's distance from the block's moved front: with the front
        // at 40 and the runner at 43, at 3.
        block.ground = base + top.Evaluate(moment.z - z.min);
        met = true;
    }
    return met;
}

void AddPickup(const Pickup& pickup, const Wishes& wishes, std::vector<Moment>& moments) {
    const Bounds& bounds = pickup.selfCollider().bounds();
    // Finds the first moment at or beyond the pickup's middle. With moments at 10, 10.2 and 10.4,
    // a pickup at 10.3 goes to the last. One at 10 or less is already reached and one beyond 10.4
    // is out of sight, so both are dropped. Unlike a block, a prize is listed in one moment only.
    const auto level = std::ranges::lower_bound(moments, bounds.center.z, {}, &Moment::z);
    if (level == moments.begin() || level == moments.end()) return;

    const auto* currency = dynamic_cast<const Currency*>(&pickup);
    const auto* powerup = dynamic_cast<const Powerup*>(&pickup);
    level->prizes.push_back({
        .x = {bounds.min().x, bounds.max().x},
        .y = {bounds.min().y, bounds.max().y},
        .worth = wishes.WorthOf(pickup),
        .isCoin = currency && currency->type == Currency::Type::SOFT,
        .powerup = powerup ? powerup->type : PowerupType::NONE,
    });
}

}  // namespace

Course SurveyCourse(int frames, const Wishes& wishes) {
    const PlayerController& player = *PlayerController::player;
    const GameRuntime& runtime = *GameRuntime::Runtime;
    Course course{MeasurePhysique(player, runtime), Pace(frames, player, runtime)};

    // With more obstacles in sight than there are bits, two far apart share one, which does no harm.
    std::uint64_t bit = 1;
    for (const auto& thing : engine::FindObjectsOfType<InteractablePoolable>()) {
        // Whatever is not a pickup is taken for an obstacle without a check, so a third kind of
        // thing would need its own branch.
        if (auto pickup = thing.As<Pickup>()) {
            AddPickup(*pickup, wishes, course.moments);
        } else if (AddObstacle(*thing.As<Obstacle>(), bit, player.body().bounds(), course.moments)) {
            // Only obstacles that the runner comes near use up a bit, which puts off the point
            // where bits repeat.
            bit = std::rotl(bit, 1);
        }
    }
    return course;
}

}  // namespace glitzway::drive

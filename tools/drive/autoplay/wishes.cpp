/*
 * Turns an objective into the prices by which ghosts score what they do and surveyed pickups are
 * valued. The constructor raises only what the objective counts and leaves the other defaults
 * alone.
 */
#include "drive/autoplay/wishes.h"

#include "runner/powerups/powerup.h"

namespace glitzway::drive {
namespace {

using namespace runner;

constexpr float kFeat = 150;
/// Coins and frames come by the dozen.
constexpr float kSmallFeat = 5;

PowerupType PowerupThatGives(PlayerState state) {
    switch (state) {
        case PlayerState::FLY:
        case PlayerState::INVULNERABLE: return PowerupType::SUPER_COSTUME;
        case PlayerState::BOUNCE: return PowerupType::BUBBLE;
        default: return PowerupType::NONE;
    }
}

}  // namespace

Wishes::Wishes(const ObjectiveDescription& objective)
    : wantedPowerup(PowerupThatGives(objective.requiredState)), requiredState(objective.requiredState) {
    using enum ObjectiveDescription::Type;
    switch (objective.type) {
        case NONE: break;
        case RUN:
        // Without a required state every frame would earn the same, so frames are then worth
        // nothing.
        case DURATION: frameInState = requiredState == PlayerState::NONE ? 0 : kSmallFeat; break;
        // Falls through so that coins gain value as well as the power-up needed to collect them.
        case COLLECT_COINS_USING_POWERUP: wantedPowerup = objective.powerupType; [[fallthrough]];
        case COLLECT_COINS: coin = kSmallFeat; break;
        case USE_POWERUP: wantedPowerup = objective.powerupType; break;
        case USE_ANY_POWERUP: anyPowerup = kFeat; break;
        case JUMP_OVER_OBSTACLE: jumpOver = kFeat; break;
        case SLIDE_UNDER_OBSTACLE: rollUnder = kFeat; break;
        case GET_SCORE_MULTIPLIER: fan = kFeat; break;
        // Turns the usual penalty of -300 into a gain of 150, though a stumble while already
        // chased still kills the ghost.
        case CHASED: stumble = kFeat; break;
        case COLLECT_BOX: box = kFeat; break;
        case COLLECT_RAZEZ: edgar = kFeat; break;
    }
}

// The component found first decides the price, and a pickup with none of the three is valued as a
// box.
float Wishes::WorthOf(const Pickup& pickup) const {
    if (auto currency = pickup.GetComponent<Currency>()) return currency->type == Currency::Type::SOFT ? coin : edgar;
    if (auto powerup = pickup.GetComponent<Powerup>()) return powerup->type == wantedPowerup ? kFeat : anyPowerup;
    return pickup.GetComponent<Buff>() ? fan : box;
}

}  // namespace glitzway::drive

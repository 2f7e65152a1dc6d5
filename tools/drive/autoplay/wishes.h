#pragma once

#include "runner/objective/objective_description.h"

namespace glitzway::runner {
class Pickup;
}

namespace glitzway::drive {

/// What things are worth to a player with that objective, in coins. Whatever the objective counts is worth far more
/// than anything else.
struct Wishes {
    explicit Wishes(const runner::ObjectiveDescription& objective);

    float WorthOf(const runner::Pickup& pickup) const;

    float coin = 1;
    float edgar = 10;
    float box = 10;
    float fan = 5;
    float anyPowerup = 10;
    /// The one kind that the objective needs, if any.
    runner::PowerupType wantedPowerup = runner::PowerupType::NONE;
    float jumpOver = 0;
    float rollUnder = 0;
    /// Of a stumble that the runner survives.
    float stumble = -300;

    /// Coins count for nothing outside this state, and a frame spent in it is worth `frameInState`.
    runner::PlayerState requiredState = runner::PlayerState::NONE;
    float frameInState = 0;
};

}  // namespace glitzway::drive

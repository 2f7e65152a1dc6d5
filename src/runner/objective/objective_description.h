#pragma once

#include <string>

#include "engine/types/fields.h"
#include "runner/player/player_state.h"
#include "runner/powerups/powerup_type.h"

namespace glitzway::runner {

/// The feat that a level asks for, and how much of it earns each star, counted from the start of the run.
struct ObjectiveDescription {
    enum class Type {
        NONE,
        RUN,
        COLLECT_COINS,
        USE_POWERUP,
        JUMP_OVER_OBSTACLE,
        SLIDE_UNDER_OBSTACLE,
        COLLECT_COINS_USING_POWERUP,
        GET_SCORE_MULTIPLIER,
        DURATION,
        CHASED,
        COLLECT_BOX,
        COLLECT_RAZEZ,
        USE_ANY_POWERUP
    };
    friend void DescribeEnum(engine::EnumNames<Type>& names) {
        names.InOrder({"NONE", "RUN", "COLLECT_COINS", "USE_POWERUP", "JUMP_OVER_OBSTACLE", "SLIDE_UNDER_OBSTACLE",
                       "COLLECT_COINS_USING_POWERUP", "GET_SCORE_MULTIPLIER", "DURATION", "CHASED", "COLLECT_BOX",
                       "COLLECT_RAZEZ", "USE_ANY_POWERUP"});
    }

    void Describe(engine::Fields& fields);
    /// The description, with that amount for "%n" and the power-up's name for "%p". "%n times" reads "once" for one.
    std::string Sentence(int amount) const;

    Type type = Type::NONE;
    PowerupType powerupType = PowerupType::NONE;
    /// Distance, coins and time count only while the runner has all of these.
    PlayerState requiredState = PlayerState::NONE;
    int oneStarAmount = 0;
    int twoStarAmount = 0;
    int threeStarAmount = 0;
    std::string displayName;
    std::string description;
};

}  // namespace glitzway::runner

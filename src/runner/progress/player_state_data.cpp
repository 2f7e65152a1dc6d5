/*
 * Lists the fields of the player's saved progress by name, and rejects a state whose score
 * multiplier cannot be right. Describe only ties names to members. CheckUsable tests the
 * multiplier alone and leaves the other fields as they are.
 */
#include "runner/progress/player_state_data.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/types/fields.h"
#include "engine/types/json_text.h"

namespace glitzway::runner {
namespace {

/// Far above what every fame level and every gate together add to the multiplier (20.5 with the shipped rows).
constexpr float kMostBaseMultiplier = 1000;

}  // namespace

// PlayerStateModel keeps a gate's index in First and the stars already animated for it in Second.
void IntPair::Describe(engine::Fields& fields) {
    fields("First", First);
    fields("Second", Second);
}

void PlayerStateData::Describe(engine::Fields& fields) {
    fields("unlockedItemsList", unlockedItemsList);
    fields("gatesUnlockedWithRazez", gatesUnlockedWithRazez);
    fields("gatesReachedButLockedNoStars", gatesReachedButLockedNoStars);
    fields("dayOfYearLastVideoRazez", dayOfYearLastVideoRazez);
    fields("lastUnlockedGateIndex", lastUnlockedGateIndex);
    fields("lastStartedLevel", lastStartedLevel);
    fields("gateAnimationsDone", gateAnimationsDone);
    fields("isFacebookLoginRewardCollected", isFacebookLoginRewardCollected);
    fields("mysteryBoxesCollected", mysteryBoxesCollected);
    fields("isReviewRewardCollected", isReviewRewardCollected);
    fields("tutorialLevel1", tutorialLevel1);
    fields("tutorialLevel2", tutorialLevel2);
    fields("tutorialLevel4", tutorialLevel4);
    fields("famePoints", famePoints);
    fields("prevFamePoints", prevFamePoints);
    fields("fameLevel", fameLevel);
    fields("prevFameLevel", prevFameLevel);
    fields("baseMultiplier", baseMultiplier);
    fields("boughtFirstMysteryBox", boughtFirstMysteryBox);
    fields("displayedTips", displayedTips);
}

// Both bounds are themselves accepted: 1 and 1000 pass, while 0.5 and 1000.5 throw. The finite
// test is needed for a value that is not a number, because both comparisons are false for it and
// would let it through.
void PlayerStateData::CheckUsable() const {
    if (!std::isfinite(baseMultiplier) || baseMultiplier < 1 || baseMultiplier > kMostBaseMultiplier)
        throw engine::JsonError(fmt::format("the score multiplier is {}", baseMultiplier));
}

}  // namespace glitzway::runner

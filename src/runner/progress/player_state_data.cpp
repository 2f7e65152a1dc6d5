#include "runner/progress/player_state_data.h"

#include "engine/types/fields.h"

namespace glitzway::runner {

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

}  // namespace glitzway::runner

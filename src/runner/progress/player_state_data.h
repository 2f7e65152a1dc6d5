#pragma once

#include <string>
#include <vector>

#include "data/records/item_data.h"

namespace glitzway::runner {

struct IntPair {
    int First = 0;
    int Second = 0;

    void Describe(engine::Fields& fields);
};

struct PlayerStateData {
    static constexpr std::string_view GetStateName() { return "playerState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return "Player State"; }
    /// The multiplier starts at 1 and grows by a little with each fame level and gate, so a row whose multiplier is
    /// below 1, not a number, or far above all of those together has been damaged.
    void CheckUsable() const;

    std::vector<data::ItemData> unlockedItemsList;
    std::vector<int> gatesUnlockedWithRazez;
    std::vector<int> gatesReachedButLockedNoStars;
    int dayOfYearLastVideoRazez = 0;
    int lastUnlockedGateIndex = 0;
    int lastStartedLevel = 0;
    /// For a level, the stars whose animation the map has played.
    std::vector<IntPair> gateAnimationsDone;
    bool isFacebookLoginRewardCollected = false;
    /// The levels whose box on the map has been opened.
    std::vector<int> mysteryBoxesCollected;
    bool isReviewRewardCollected = false;
    bool tutorialLevel1 = false;
    bool tutorialLevel2 = false;
    bool tutorialLevel4 = false;
    /// Towards the next level, now and before the last increase.
    int famePoints = 0;
    int prevFamePoints = 0;
    /// Now, and as the player was last told.
    int fameLevel = 1;
    int prevFameLevel = 1;
    float baseMultiplier = 1;
    bool boughtFirstMysteryBox = false;
    std::vector<std::string> displayedTips;
};

}  // namespace glitzway::runner

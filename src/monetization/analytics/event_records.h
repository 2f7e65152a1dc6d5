#pragma once

#include <optional>
#include <string>

/// What the senders of analytics events fill in.

namespace glitzway::monetization {

/// A run, as far as it has got. Each of the run's events sends the fields that it needs.
struct MissionData {
    std::string characterChosen;
    bool isTutorial = false;
    /// Also sent as the mission's name, and as the name of a level won for the first time.
    std::string missionID;
    std::string levelObjectivePrimary;
    std::string levelObjectiveSecondary;
    int levelObjectiveStarOne = 0;
    int levelObjectiveStarTwo = 0;
    int levelObjectiveStarThree = 0;
    int initialLevelNumberOfStars = 0;
    std::string baseMultiplier;

    int coinsCollectedInThisRun = 0;
    int zodazeCollectedInThisRun = 0;
    int numberStarsWonInThisAttempt = 0;
    int numberOfRevivesInThisAttempt = 0;
    bool watchedRV = false;
    /// The run's score.
    int lengthOfPlayerRun = 0;
    int objectiveScore = 0;
    std::string terminationReason;
    std::optional<std::string> deathSegment;
};

struct TransactionItemData {
    std::string ToString() const;

    int itemAmount = 0;
    std::string itemName;
    std::string itemType;
};

struct VirtualCurrencyData {
    std::string ToString() const;

    int virtualCurrencyAmount = 0;
    std::string virtualCurrencyName;
    std::string virtualCurrencyType = "GRIND";
};

/// What was paid in a store. The receipt holds the purchase token, so it must stay out of every log.
struct RealMoneyData {
    /// In hundredths.
    int realMoneyAmount = 0;
    std::string realMoneyIsoSymbol;
    std::string transactionReceipt;
    std::string transacionId;
};

}  // namespace glitzway::monetization

#pragma once

#include <algorithm>

#include "data/models/state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/progress/level_state_model.h"
#include "monetization/analytics/i_player_level.h"
#include "runner/config/map_config_model.h"
#include "runner/progress/player_state_data.h"

namespace glitzway::runner {

/// The player's career: fame, the score multiplier that comes with it, the map's gates and boxes, and what has been
/// shown or given once. Every change is saved at once.
class PlayerStateModel : public data::StateModel<PlayerStateData>, public monetization::IPlayerLevel {
public:
    void Inject(engine::Injector& inject) override;

    /// It grows with each fame level and each gate.
    float GetBaseMultiplier() const { return _data.baseMultiplier; }
    float IncreaseBaseMultiplier();

    int famePoints() const { return _data.famePoints; }
    int prevFamePoints() const { return _data.prevFamePoints; }
    int fameLevel() const { return _data.fameLevel; }
    int prevFameLevel() const { return _data.prevFameLevel; }
    /// Whether there is a higher level to reach.
    bool shouldLevelUp() const { return _data.fameLevel < std::ssize(_mapConfigModel->row().fameLevels); }
    /// Whether that many points would leave the present level, and by how many they exceed its threshold.
    bool CheckFamePoints(int currentFamePoints, int& remainder) const;
    int FameLevelUp();
    /// May raise several levels, and adds nothing at the highest. Answers the last remainder.
    int IncreaseFamePoints(int collectedFamePoints);
    /// The levels gained since the last call.
    std::vector<int> CheckIfLeveledUp();
    /// Marks the levels up to this one as reported, as `CheckIfLeveledUp` marks all that were gained.
    void SetFameLevelSeen(int level) { Store(_data.prevFameLevel, level); }
    /// How full the fame bar is now, and was before.
    float GetNormalizedFamePoints() const { return Fill(_data.famePoints, _data.fameLevel); }
    float GetNormalizedPrevFamePoints() const { return Fill(_data.prevFamePoints, _data.prevFameLevel); }

    bool isGateAlreadyUnlocked(int index) const { return _data.lastUnlockedGateIndex >= index; }
    void unlockGate(int index);
    bool IsGateUnlockedWithRazez(int index) const { return Has(_data.gatesUnlockedWithRazez, index); }
    void SetGateUnlockedWithRazez(int index) { Append(_data.gatesUnlockedWithRazez, index); }
    bool IsGateReachedButLockedNoStars(int index) const { return Has(_data.gatesReachedButLockedNoStars, index); }
    void SetGateReachedButLockedNoStars(int index) { Append(_data.gatesReachedButLockedNoStars, index); }
    bool IsMysteryBoxOpened(int index) const { return Has(_data.mysteryBoxesCollected, index); }
    void SetMysteryBoxOpened(int index) { Append(_data.mysteryBoxesCollected, index); }
    /// -1 when none has played. The recorded number never falls.
    int starsForGateAnimation(int gateIndex) const;
    void setGateAnimationDone(int gateIndex, int stars);

    /// -1 when none has been.
    int lastStartedLevel() const { return _data.lastStartedLevel > 0 ? _data.lastStartedLevel : -1; }
    void setLastStartedLevel(int index) { Store(_data.lastStartedLevel, index); }
    int GetLevelStars(std::string_view levelID) const;
    /// How many of the first 49 levels have a star.
    int IndexOfLastLevelFinish() const override;

    bool isRazezVideoUsedToday(int dayOfYear) const { return dayOfYear == _data.dayOfYearLastVideoRazez; }
    void setDayRazezVideoWatched(int dayOfYear) { Store(_data.dayOfYearLastVideoRazez, dayOfYear); }
    bool IsFacebookLoginRewardCollected() const { return _data.isFacebookLoginRewardCollected; }
    void SetFacebookLoginRewardCollected() { Store(_data.isFacebookLoginRewardCollected, true); }
    void SetReviewRewardCollected(bool isCollected) { Store(_data.isReviewRewardCollected, isCollected); }
    /// False only the first time that it is ever asked.
    bool BoughtFirstMysteryBox();

    bool finishedTutorialLevelOne() const { return _data.tutorialLevel1; }
    bool finishedTutorialLevelTwo() const { return _data.tutorialLevel2; }
    bool finishedTutorialLevelFour() const { return _data.tutorialLevel4; }
    void SetFinishedTutorialLevelOne(bool finished) { Store(_data.tutorialLevel1, finished); }
    void SetFinishedTutorialLevelTwo(bool finished) { Store(_data.tutorialLevel2, finished); }
    void SetFinishedTutorialLevelFour(bool finished) { Store(_data.tutorialLevel4, finished); }

    const std::vector<data::ItemData>& GetUnlockedItemsList() const { return _data.unlockedItemsList; }
    std::optional<data::ItemData> GetUnlockedItemByConfigID(std::string_view itemConfigId) const;
    void AddItemToUnlockedList(std::string itemConfigId, std::string category);
    /// The list itself. A change to it goes out with the next save.
    std::vector<std::string>& displayedTips() { return _data.displayedTips; }

private:
    static bool Has(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }
    void Append(std::vector<int>& list, int value);
    template <class T>
    void Store(T& field, T value) {
        field = value;
        Save();
    }
    int Threshold(int fameLevel) const;
    float Fill(int points, int fameLevel) const;

    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<MapConfigModel> _mapConfigModel;
    engine::Injected<data::GeneralParameterConfigModel> _generalParams;
};

}  // namespace glitzway::runner

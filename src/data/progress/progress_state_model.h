#pragma once

#include "data/models/state_model.h"
#include "data/progress/game_levels.h"
#include "data/progress/progress_signals.h"
#include "data/records/game_element_data.h"

namespace glitzway::data {

class RankConfigModel;

/// The fixed progress values. Their names are the keys by which restrictions ask for them.
enum class ProgressType { maxLevel, rank, xp, topScore };
void DescribeEnum(engine::EnumNames<ProgressType>& names);

struct ProgressStateData {
    static constexpr std::string_view GetStateName() { return "progressState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;
    /// No action takes the highest level below 0.
    void CheckUsable() const;

    int maxLevel = 0;
    int xp = 0;
    int topScore = 0;
    int rankIndex = 0;
    /// Named counters.
    GameElements progress;
};

/// The player's standing across runs. The highest level, the rank and the top score fall only by being reset. Every
/// change is saved at once. A highest level above every level played is one that no action makes, and so is one above
/// the game's last level. The levels' rows
/// prove the least that the record holds: the highest level is that of the levels won, the top score their best, and
/// each named total the sum of the levels' counters of that name. A field that could not be read, or that no action
/// makes, is rebuilt so, and so is the whole record when none of it can be read.
class ProgressStateModel : public StateModel<ProgressStateData> {
public:
    void Inject(engine::Injector& inject) override;

    int GetMaxLevel() const { return _data.maxLevel; }
    int GetRank() const { return _data.rankIndex; }
    int GetXp() const { return _data.xp; }
    int GetTopScore() const { return _data.topScore; }

    /// These three answer false when the value does not rise.
    bool ReportLevel(int level);
    bool ReportScore(int score, bool notifyOnTopScore);
    bool UpdateRank();
    bool IncreaseXp(int deltaXp);

    bool ResetMaxLevel();
    bool ResetXp();
    bool ResetTopScore();
    bool ResetRank();

    std::optional<GameElementData> GetProgress(const Key& key) const;
    int GetProgressValue(const Key& key) const;
    bool IncreaseProgress(const GameElementData& progress);
    bool IncreaseProgress(const Key& key, int value);
    /// `type` is for a new counter; one that exists keeps its own.
    void SetProgress(const Key& key, int value, GameElementType type);
    void SetProgress(const GameElementData& data);
    /// False when there is no such counter.
    bool ResetProgress(const Key& key, int value);

    bool VerifyRestriction(const GameElementData& restriction) const;

protected:
    void PerformAfterSync() override;
    void CheckAgainstTheRest(const ProgressStateData& progress) const override;
    void ProveFromTheRest(ProgressStateData& progress) const override;

private:
    /// The number that a win makes the highest level; 0 for a level of another kind.
    static int LevelNumber(std::string_view levelId);
    GameElementData* FindCounter(std::string_view key);
    std::optional<int> ValueNamed(const std::string& key) const;

    engine::Injected<RankConfigModel> _rankConfigModel;
    engine::Injected<RankUpSignal> _rankUpSignal;
    engine::Injected<TopScoreSignal> _topScoreSignal;
    engine::Injected<FirstWinInLevelSignal> _firstWinInLevelSignal;
    engine::Injected<SocialProgressUpdatedSignal> _socialProgressUpdatedSignal;
    engine::Injected<IGameLevels> _gameLevels;
};

}  // namespace glitzway::data

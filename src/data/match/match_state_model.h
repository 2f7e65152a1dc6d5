#pragma once

#include "data/match/match_signals.h"
#include "data/models/state_model.h"
#include "engine/base/random.h"

namespace glitzway::data {

class CurrencyStateModel;
class ILevelReporter;
class IModelSync;
class InventoryStateModel;
class LevelStateModel;
class ProgressStateModel;
class SocialStateModel;

/// The run under way. It is saved only when it ends, which also adds it to the player's progress and keeps it as the
/// level's result if it is the best so far.
class MatchStateModel : public StateModel<MatchStateData> {
public:
    static constexpr int kFreshSeed = -1;
    static constexpr std::string_view kNoLevel = "-1";

    void Inject(engine::Injector& inject) override;

    /// The counter that decides, ahead of the score, whether a run beats the level's best.
    virtual void SetLeadingProgressType(const Key& progressType) { _leadingProgressType = progressType; }
    bool SyncDataOnMatchEnd() const { return _syncDataOnMatchEnd; }
    void SetSyncDataOnMatchEnd(bool sync) { _syncDataOnMatchEnd = sync; }

    virtual void StartMatch() { StartMatchWithSeed(kFreshSeed); }
    virtual void StartMatchInLevel(int levelConfigId) { StartMatchInLevel(std::to_string(levelConfigId)); }
    virtual void StartMatchInLevel(std::string_view levelId) { StartMatchInLevelWithSeed(kFreshSeed, levelId); }
    virtual void StartMatchWithSeed(int seed) { StartMatchInLevelWithSeed(seed, kNoLevel); }
    virtual void StartMatchInLevelWithSeed(int seed, std::string_view levelConfigId);
    /// Refused unless a match is under way.
    virtual void EndMatch(data::MatchStatus matchStatus);

    /// The local player's stored record. A start or a reload replaces it.
    PlayerMatchData& Player();
    data::MatchStatus MatchStatus() { return Player().matchStatus; }
    std::optional<PlayerMatchData> GetPlayer(std::string_view profileId) const;
    std::vector<PlayerMatchData> GetPlayers() const { return _data.playersMatchData; }
    /// Replaces the player with the same profile id. False when there is none.
    bool SetPlayer(const PlayerMatchData& player);

    /// Empty for a match without a level.
    std::string GetLevel() const;
    std::optional<LevelMatchData> GetLevelData() const { return _data.levelMatchData; }
    int MatchSeed() const { return _data.levelMatchData ? _data.levelMatchData->seed : 0; }

    GameElementData GetProgress(const Key& key);
    bool SetProgress(const Key& key, int value, bool setOnlyIfHigher);
    bool IncreaseProgress(const Key& key, int value);
    /// The local player's, unless a profile is named.
    int GetScore(std::string_view profileId = {});
    bool SetScore(int score);
    bool IncreaseScore(int score);
    bool IncreaseXp(int deltaXp);
    /// Also credits the player's balance, at once.
    bool IncreaseCurrencyEarned(const Key& key, int value);

    /// The match's own random numbers, which follow from its seed. The upper end is excluded.
    float GetRandValue();
    int GetRandValue(int min, int max);
    float GetRandValue(float min, float max);

private:
    void ReportLevel(const std::string& levelId, const PlayerMatchData& run);
    void AddToProgress(const std::string& levelId, const PlayerMatchData& run);
    void KeepIfBest(const std::string& levelId, const PlayerMatchData& run);
    bool BeatsStoredResult(const std::string& levelId, const PlayerMatchData& run) const;

    engine::Injected<MatchStartSignal> _matchStartSignal;
    engine::Injected<MatchEndSignal> _matchEndSignal;
    engine::Injected<MatchScoreUpdatedSignal> _matchScoreUpdateSignal;
    engine::Injected<ProgressStateModel> _progressStateModel;
    engine::Injected<CurrencyStateModel> _currencyStateModel;
    engine::Injected<InventoryStateModel> _inventoryStateModel;
    engine::Injected<SocialStateModel> _socialStateModel;
    engine::Injected<LevelStateModel> _levelStateModel;
    engine::Injected<ILevelReporter> _analyticsService;
    engine::Injected<IModelSync> _syncService;

    engine::RandomStream _random;
    std::optional<Key> _leadingProgressType;
    bool _syncDataOnMatchEnd = true;
};

}  // namespace glitzway::data

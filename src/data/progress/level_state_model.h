#pragma once

#include "data/database/table_rows.h"
#include "data/models/shared_state_model.h"
#include "data/progress/game_levels.h"
#include "data/progress/progress_state_model.h"
#include "data/records/game_element_data.h"
#include "data/records/item_data.h"
#include "data/records/match_status.h"

namespace glitzway::data {

/// The best run of one level.
struct LevelStateData : RowWithId<LevelStateData> {
    static constexpr std::string_view GetTableName() { return "level_state"; }
    /// The counter of `progress` that holds the stars, of which a run earns at most `kAllStars`.
    static constexpr std::string_view kStarsKey = "OBJECTIVE_STARS";
    static constexpr int kAllStars = 3;

    void Describe(engine::Fields& fields);
    std::string ToLogString() const;
    /// No run earns stars below 0 or above `kAllStars`, so a row that holds such has been damaged.
    void CheckUsable() const;
    int stars() const;
    /// Whether a run has won the level: no run earns a star without winning.
    bool won() const { return status == MatchStatus::Won || stars() > 0; }

    std::string id;
    int score = 0;
    int xpGained = 0;
    MatchStatus status = MatchStatus::Lost;
    std::vector<ItemData> itemsInUse;
    GameElements progress;
    GameElements currenciesEarned;
    GameElements properties;
};

/// A level row for a level that the game does not have is of no use, whatever it holds.
RecordCheck<LevelStateData> RefuseLevelsNotIn(const GameLevels& levels);

/// The best result of every level played. A level never played reads as a blank result. A level whose row could not
/// be read whole keeps the fields that could be read, and is won with at least one star when it, or the rest of the
/// save, shows that it was won (a higher level is, or the highest level reached lies beyond it); one of which nothing
/// could be read is never played otherwise. A row for a level that the game does not have counts for nothing.
class LevelStateModel : public SharedStateModel<LevelStateData> {
public:
    void Inject(engine::Injector& inject) override;

    LevelStateData GetLevel(std::string_view levelConfigId) const;
    bool SetLevel(const LevelStateData& level) { return Save(level); }
    GameElementData GetLevelProgress(std::string_view levelConfigId, const Key& key) const;

protected:
    RecordCheck<LevelStateData> RefuseWhole() const override;
    std::optional<LevelStateData> ProveFromTheRest(std::string_view id,
                                                   std::optional<LevelStateData> usable) const override;

private:
    engine::Injected<ProgressStateModel> _progressStateModel;
    engine::Injected<IGameLevels> _gameLevels;
};

}  // namespace glitzway::data

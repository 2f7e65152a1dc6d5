#pragma once

#include "data/database/table_rows.h"
#include "data/models/shared_state_model.h"
#include "data/records/game_element_data.h"
#include "data/records/item_data.h"
#include "data/records/match_status.h"

namespace glitzway::data {

/// The best run of one level.
struct LevelStateData : RowWithId<LevelStateData> {
    static constexpr std::string_view GetTableName() { return "level_state"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    int score = 0;
    int xpGained = 0;
    MatchStatus status = MatchStatus::Lost;
    std::vector<ItemData> itemsInUse;
    GameElements progress;
    GameElements currenciesEarned;
    GameElements properties;
};

/// The best result of every level played. A level never played reads as a blank result.
class LevelStateModel : public SharedStateModel<LevelStateData> {
public:
    LevelStateData GetLevel(std::string_view levelConfigId) const;
    bool SetLevel(const LevelStateData& level) { return Save(level); }
    GameElementData GetLevelProgress(std::string_view levelConfigId, const Key& key) const;
};

}  // namespace glitzway::data

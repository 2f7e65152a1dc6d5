#pragma once

#include "data/database/table_rows.h"
#include "data/records/asset_data.h"
#include "data/records/game_element_data.h"
#include "data/records/generic_property_data.h"
#include "engine/base/date_time.h"

namespace glitzway::data {

struct EventPrizeData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    GameElementData prize{.type = GameElementType::Item};
    /// The rank or the score that wins it.
    int value = 0;
};

/// A competition for a limited time, with levels and prizes of its own.
struct EventConfigData : ConfigRow<EventConfigData> {
    static constexpr std::string_view GetTableName() { return "event_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    std::string description;
    std::string objectiveId;
    /// In local time.
    engine::DateTime startTime;
    engine::DateTime endTime;
    std::vector<std::string> levels;
    std::vector<std::string> affinityItems;
    std::vector<EventPrizeData> rankPrizes;
    std::vector<EventPrizeData> progressionPrizes;
    Assets assets;
    Properties properties;
    GameElements restrictions;
};

}  // namespace glitzway::data

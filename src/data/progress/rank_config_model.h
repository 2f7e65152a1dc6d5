#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/game_element_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

struct RankConfigData : ConfigRow<RankConfigData> {
    static constexpr std::string_view GetTableName() { return "rank_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    int index = 0;
    std::string name;
    /// The rank is held with more experience than this.
    int xp = 0;
    std::string rankUpTextId;
    GameElements restrictions;
    Properties properties;
};

/// The ranks that experience gives. The getters of single fields throw for an unknown id.
class RankConfigModel : public ConfigModel<RankConfigData> {
public:
    std::optional<RankConfigData> GetRank(std::string_view id) const { return CopyOf(FindRow(id)); }
    std::string GetName(std::string_view id) const { return Row(id).name; }
    int GetXp(std::string_view id) const { return Row(id).xp; }
    std::string GetRankUpTextId(std::string_view id) const { return Row(id).rankUpTextId; }
    int GetIndex(std::string_view id) const { return Row(id).index; }
    GameElements GetRestrictions(std::string_view id) const { return Row(id).restrictions; }

    /// Sorted by index.
    std::vector<RankConfigData> GetRanks() const;
    std::optional<RankConfigData> GetRankForXp(int xp) const;
};

}  // namespace glitzway::data

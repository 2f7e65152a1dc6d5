#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/game_element_data.h"

namespace glitzway::monetization {

/// One prize of a kind of reward.
struct RewardItemConfigData : data::ConfigRow<RewardItemConfigData> {
    static constexpr std::string_view GetTableName() { return "reward_item_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    /// Its share of a random draw.
    float weight = 0;
    /// Each amount is multiplied by a random number from 1 to this.
    float rangeMultiplayer = 1;
    data::GameElements rewards;
    /// The server's rows carry it. Nothing checks it.
    data::GameElements restrictions;
    bool allowSocialFactor = false;
    bool allowRVFactor = false;
    std::string rewardConfigId;
    int index = 0;
};

using RewardItems = std::vector<RewardItemConfigData>;

class RewardItemConfigModel : public data::ConfigModel<RewardItemConfigData> {
public:
    std::optional<RewardItemConfigData> GetItemById(std::string_view id) const { return data::CopyOf(FindRow(id)); }
    /// Empty for an unknown prize.
    data::GameElements GetRewardsForItem(std::string_view id) const;
    /// The prizes of a kind, sorted by index.
    RewardItems GetRewards(std::string_view rewardConfigId) const;
    int GetRewardsLength(std::string_view rewardConfigId) const;
};

}  // namespace glitzway::monetization

#pragma once

#include "data/clock/i_reward_schedule.h"
#include "data/database/table_rows.h"
#include "data/models/config_model.h"
#include "data/records/game_element_data.h"

namespace glitzway::monetization {

/// The first three hand out their prizes in order. An Advent calendar moves on while the player is away, and a
/// Consecutive streak starts over.
enum class RewardType { Advent, Consecutive, NonConsecutive, Random, MysteryBox };
void DescribeEnum(engine::EnumNames<RewardType>& names);

/// A kind of reward: when it is due, and what multiplies it.
struct RewardConfigData : data::ConfigRow<RewardConfigData> {
    static constexpr std::string_view GetTableName() { return "reward_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    RewardType rewardType = RewardType::Advent;
    data::DelayType delayType = data::DelayType::Hours;
    /// The wait before each prize, by its `index`, used over and over.
    std::vector<int> delays;
    float socialFactor = 0;
    float rvFactor = 0;
    /// Whether the social factor also applies on top of a video's.
    bool doubleFactor = false;
    bool permanentSocialFactor = false;
    data::GameElements restrictions;
};

/// An unknown id gives none, or the empty value of the field asked for.
class RewardConfigModel : public data::ConfigModel<RewardConfigData> {
public:
    std::optional<RewardConfigData> GetById(std::string_view id) const { return data::CopyOf(FindRow(id)); }
    RewardType GetRewardType(std::string_view id) const { return Field(id, &RewardConfigData::rewardType); }
    data::GameElements GetRestrictions(std::string_view id) const { return Field(id, &RewardConfigData::restrictions); }
    std::vector<int> GetDelays(std::string_view id) const { return Field(id, &RewardConfigData::delays); }
    data::DelayType GetDelayType(std::string_view id) const { return Field(id, &RewardConfigData::delayType); }

private:
    template <class Value>
    Value Field(std::string_view id, Value RewardConfigData::*field) const {
        return data::FieldOf(FindRow(id), field);
    }
};

}  // namespace glitzway::monetization

/*
 * Describes the prize rows, and finds them by their own id or by the kind of reward they belong
 * to.
 */
#include "monetization/rewards/reward_item_config_model.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::monetization {

void RewardItemConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("weight", weight);
    fields("rangeMultiplayer", rangeMultiplayer);
    fields("rewards", rewards);
    fields("restrictions", restrictions);
    fields("allowSocialFactor", allowSocialFactor);
    fields("allowRVFactor", allowRVFactor);
    fields("rewardConfigId", rewardConfigId);
    fields("index", index);
}

std::string RewardItemConfigData::ToLogString() const {
    // A shortened form: the multiplier, the restrictions and the two factor flags are left out.
    return fmt::format("[RewardItemConfigData: id={}, rewardConfigId={}, index={}, weight={}, rewards={}]", id,
                       rewardConfigId, index, weight, util::ICollectionExtensions::ArrayString(rewards));
}

data::GameElements RewardItemConfigModel::GetRewardsForItem(std::string_view id) const {
    return data::FieldOf(FindRow(id), &RewardItemConfigData::rewards);
}

// The order of the rows in the table does not matter: indexes 2, 0, 1 come back as 0, 1, 2. A kind
// without prizes gives an empty list.
RewardItems RewardItemConfigModel::GetRewards(std::string_view rewardConfigId) const {
    return data::SortedBy(data::FindAllBy(_configs, &RewardItemConfigData::rewardConfigId, rewardConfigId),
                          &RewardItemConfigData::index);
}

int RewardItemConfigModel::GetRewardsLength(std::string_view rewardConfigId) const {
    // Counts the matching rows without copying or sorting them. It is 0 for an unknown kind, so
    // check it before dividing by it or taking a remainder.
    return static_cast<int>(std::ranges::count(_configs, rewardConfigId, &RewardItemConfigData::rewardConfigId));
}

}  // namespace glitzway::monetization

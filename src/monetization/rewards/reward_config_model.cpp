/*
 * Ties reward kinds to their column names and their log text. Names and fields are listed by hand,
 * so a change to the declarations must be repeated here.
 */
#include "monetization/rewards/reward_config_model.h"

#include "engine/base/text.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::monetization {

void DescribeEnum(engine::EnumNames<RewardType>& names) {
    // Names go by position: Advent is 0 and MysteryBox is 4. A value inserted in the enum needs
    // its name at the same place, or the later names shift.
    names.InOrder({"Advent", "Consecutive", "NonConsecutive", "Random", "MysteryBox"});
}

void RewardConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("rewardType", rewardType);
    fields("delayType", delayType);
    fields("delays", delays);
    fields("socialFactor", socialFactor);
    fields("rvFactor", rvFactor);
    fields("doubleFactor", doubleFactor);
    fields("permanentSocialFactor", permanentSocialFactor);
    fields("restrictions", restrictions);
}

std::string RewardConfigData::ToLogString() const {
    using util::ICollectionExtensions::ArrayString;
    // The nine placeholders are filled by position, so keep the arguments in the same order.
    return fmt::format(
        "[RewardConfigData: id={}, rewardType={}, delayType={}, delays={}, socialFactor={}, rvFactor={}, "
        "doubleFactor={}, permanentSocialFactor={}, restrictions={}]",
        id, rewardType, delayType, ArrayString(delays), socialFactor, rvFactor, engine::BoolText(doubleFactor),
        engine::BoolText(permanentSocialFactor), ArrayString(restrictions));
}

}  // namespace glitzway::monetization

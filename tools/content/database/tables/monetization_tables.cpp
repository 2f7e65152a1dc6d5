/*
 * Registers rewards and their prizes, two tables that refer to each other through rewardConfigId.
 * A reward must have at least one prize and delays that suit its type, and a prize must name a
 * reward and have an index of its own within it.
 */
#include "content/database/tables/all_tables.h"
#include "monetization/rewards/reward_config_model.h"
#include "monetization/rewards/reward_item_config_model.h"

namespace glitzway::content {
namespace {

using namespace monetization;

// Goes through the whole prize table on each call and returns the rows whose rewardConfigId is
// `kindId`; the result is empty when there are none.
RewardItems PrizesOf(const std::string& kindId, RowCheck& check) {
    return data::FindAllBy(check.rows<RewardItemConfigData>(), &RewardItemConfigData::rewardConfigId, kindId);
}

void CheckKind(const RewardConfigData& kind, RowCheck& check) {
    check.Elements(kind.restrictions);
    check.That(!PrizesOf(kind.id, check).empty(), "the reward has no prizes");
    // Each of these conditions reads as "if it is this type, then": other types pass by the first
    // half. An Advent reward with 0 or 2 delays is reported.
    check.That(kind.rewardType != RewardType::Advent || kind.delays.size() == 1, "an Advent calendar has one delay");
    check.That(kind.rewardType != RewardType::Consecutive || !kind.delays.empty(), "a streak needs a delay");
    check.That(kind.rewardType != RewardType::MysteryBox || (kind.delays.empty() && kind.restrictions.empty()),
               "a box with a delay or a restriction would be used up for nothing");
}

void CheckPrize(const RewardItemConfigData& prize, RowCheck& check) {
    check.Id(RewardConfigData::GetTableName(), prize.rewardConfigId);
    check.Elements(prize.rewards);
    check.That(!prize.rewards.empty() && prize.weight > 0, "a prize needs rewards and a positive weight");
    // The prize finds itself in this list too, so 1 means that the index is unique. If two prizes
    // of a reward both have index 3, each counts 2 and both are reported.
    const auto sharing =
        std::ranges::count(PrizesOf(prize.rewardConfigId, check), prize.index, &RewardItemConfigData::index);
    check.That(sharing == 1, "another prize of this reward has the same index");
}

}  // namespace

void AddMonetizationTables(Tables& tables) {
    tables.Add<RewardConfigData>(CheckKind);
    tables.Add<RewardItemConfigData>(CheckPrize);
}

}  // namespace glitzway::content

#pragma once

#include "data/models/state_model.h"
#include "monetization/rewards/reward_config_model.h"
#include "monetization/rewards/reward_item_config_model.h"

namespace glitzway::data {
class ServerTime;
}

namespace glitzway::monetization {

/// One claim.
struct RewardItemData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string rewardItemConfigId;
    std::string rewardConfigId;
    /// A server time text.
    std::string rewardDate;
};

struct RewardStateData {
    static constexpr std::string_view GetStateName() { return "rewardState"; }
    void Describe(engine::Fields& fields) { fields("rewards", rewards); }
    std::string ToLogString() const;

    /// Of all kinds, oldest first.
    std::vector<RewardItemData> rewards;
};

/// The prizes that the player has claimed, and so which comes next. A kind's history leaves out the claims of prizes
/// that it no longer has.
class RewardStateModel : public data::StateModel<RewardStateData>, public data::IRewardSchedule {
public:
    void Inject(engine::Injector& inject) override;

    RewardStateData GetData() const { return _data; }
    std::vector<RewardItemData> GetRewardHistory(std::string_view rewardConfigId) const;
    RewardItems GetRewardItemHistory(std::string_view rewardConfigId) const;
    std::vector<int> GetRewardIndexHistory(std::string_view rewardConfigId) const;
    /// 0 before the first claim.
    int GetLastRewardIndex(std::string_view rewardConfigId) const;
    std::optional<RewardItemConfigData> GetLastReward(std::string_view rewardConfigId) const;
    /// A date long past before the first claim.
    std::string GetLastRewardedDate(std::string_view rewardConfigId) const;

    /// None for a kind without prizes.
    std::optional<RewardItemConfigData> NextReward(std::string_view rewardConfigId) const;
    /// How many places the next prize lies beyond the last: 1, unless an Advent calendar has moved further.
    int RewardSkip(std::string_view rewardConfigId) const;
    /// A last claim dated later than now by more than its delay, by a clock that was wrong, is dated now, and saved so.
    data::RewardSchedule GetSchedule(std::string_view rewardConfigId) override;

    /// A prize claimed a second time starts its kind's history over. Answers the result of the save.
    bool ClaimReward(const std::string& rewardConfigId, const std::string& rewardItemConfigId);
    /// Does not save.
    void ResetRewards(std::string_view rewardConfigId);

private:
    data::RewardSchedule ScheduleAsClaimed(std::string_view rewardConfigId) const;

    engine::Injected<RewardConfigModel> _rewardConfigModel;
    engine::Injected<RewardItemConfigModel> _rewardItemConfigModel;
    engine::Injected<data::ServerTime> _serverTime;
};

}  // namespace glitzway::monetization

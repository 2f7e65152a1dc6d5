#pragma once

#include <set>

#include "data/economy/economy_signals.h"
#include "monetization/rewards/reward_state_model.h"

namespace glitzway::data {
class RestrictionVerifier;
}

namespace glitzway::monetization {

/// The outcome of a random draw. Both are empty when nothing was drawn.
struct RewardData {
    data::GameElements rewards;
    std::string rewardItemId;
};

/// Decides whether a reward is due, picks its prize, credits it and records the claim. Each `Collect` answers what it
/// credited, which is nothing when the reward is not due or has no prizes. An `id` is that of a kind of reward.
class RewardService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    bool EligbleForReward(const std::string& id) { return VerifyDelayPassed(id) && VerifyRestrictions(id); }
    /// Counted from the moment of the last claim, also for a delay in days.
    bool VerifyDelayPassed(const std::string& id);
    bool VerifyRestrictions(const std::string& id);
    /// Whether the streak of a Consecutive kind is broken.
    bool TimeForConsecutiveRewardPassed(const std::string& id);
    /// Starts a broken streak over.
    void UpdateConsecutiveStatus(const std::string& id);
    void ResetState(const std::string& id) { _rewardStateModel->ResetRewards(id); }

    /// The next prize of a sequence.
    data::GameElements CollectReward(const std::string& id);
    data::GameElements CollectRandomReward(const std::string& id);
    /// Draws whether or not the reward is due.
    data::GameElements CollectImmediateRandomReward(const std::string& id);
    /// A prize named twice has twice the chance.
    RewardData CollectRandomReward(const std::string& id, const std::vector<std::string>& subset,
                                   bool checkEligibility);
    /// Draws from that many prizes, themselves picked at random.
    RewardData CollectRandomReward(const std::string& id, int subsetSize);
    /// Credits one prize with its multipliers, and records nothing.
    data::GameElements ClaimItemConfigId(const std::string& rewardItemConfigId);

    RewardItems RewardsList(const std::string& id) const { return _rewardItemConfigModel->GetRewards(id); }
    std::vector<std::string> RewardIds(const std::string& id) const;
    static float WeightNormalizingFactor(const RewardItems& prizes);

    /// For every kind, until the application ends.
    void ActivateSocialFactor() { _socialFactor = true; }
    /// For the next prize of that kind.
    void ActivateRVFactor(const std::string& id) { _rvFactors.insert(id); }

private:
    data::GameElements Claim(const RewardItemConfigData& prize);

    engine::Injected<RewardStateModel> _rewardStateModel;
    engine::Injected<RewardConfigModel> _rewardConfigModel;
    engine::Injected<RewardItemConfigModel> _rewardItemConfigModel;
    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<data::RestrictionVerifier> _restrictionVerifier;
    engine::Injected<data::CollectGameElementsSignal> _collectGameElementsSignal;

    std::set<std::string> _rvFactors;
    bool _socialFactor = false;
};

/// The prize at `roll`, from 0 to 1, when each takes up its share of the weights. None when no weight is positive.
std::optional<RewardItemConfigData> DrawByWeight(const RewardItems& prizes, float roll);

}  // namespace glitzway::monetization

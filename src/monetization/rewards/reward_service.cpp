/*
 * Pays out rewards by kind, either in sequence or drawn by weight. A collecting call passes the
 * eligibility checks, unless it asks to skip them, then settles on one prize and hands it to
 * Claim, which credits it through ClaimItemConfigId and has the state model record it. The next
 * prize of a sequence and the waiting time both come from that record, so a claim moves both. Two
 * kinds of flag set beforehand, one shared by all rewards and one per kind, change what a prize is
 * worth.
 */
#include "monetization/rewards/reward_service.h"

#include <cmath>

#include "data/clock/server_time.h"
#include "data/database/unit_of_work.h"
#include "data/restrictions/restriction_verifier.h"
#include "engine/base/random.h"

namespace glitzway::monetization {
namespace {

using data::GameElements;
using data::ServerTime;
using engine::TimeSpan;

/// The schedule must have a delay.
int NextDelay(const data::RewardSchedule& schedule) {
    // The index wraps round the list, so a kind may have fewer delays than prizes: with three
    // delays, index 4 takes delays[1].
    return schedule.delays[static_cast<std::size_t>(schedule.nextRewardIndex) % schedule.delays.size()];
}

/// A half goes to the even neighbour.
int Scaled(int amount, float factor) {
    return static_cast<int>(std::lrint(factor * static_cast<float>(amount)));
}

}  // namespace

std::optional<RewardItemConfigData> DrawByWeight(const RewardItems& prizes, float roll) {
    const float share = RewardService::WeightNormalizingFactor(prizes);
    // Rounding may leave the sum just short of the roll, and then the last prize that had a chance is drawn.
    const RewardItemConfigData* drawn = nullptr;
    float sum = 0;
    for (const RewardItemConfigData& prize : prizes) {
        // Passed over before it can become the fallback, so a roll of 0 cannot draw it either.
        // When no weight is positive the loop adds nothing, and the share, which may then be 1 /
        // 0, is not used.
        if (prize.weight <= 0) continue;
        drawn = &prize;
        // Weights 1 and 3 give a share of 0.25: rolls up to and including 0.25 draw the first
        // prize, higher ones the second.
        sum += share * prize.weight;
        if (roll <= sum) break;
    }
    return data::CopyOf(drawn);
}

void RewardService::Inject(engine::Injector& inject) {
    inject(_rewardStateModel, _rewardConfigModel, _rewardItemConfigModel, _serverTime, _restrictionVerifier,
           _collectGameElementsSignal);
}

bool RewardService::VerifyDelayPassed(const std::string& id) {
    // Asking can have an effect: GetSchedule may redate the last claim and save it.
    return _rewardStateModel->GetSchedule(id).WaitAt(_serverTime->GetLocalTime()) == TimeSpan();
}

bool RewardService::VerifyRestrictions(const std::string& id) {
    return _restrictionVerifier->VerifyRestrictions(_rewardConfigModel->GetRestrictions(id));
}

bool RewardService::TimeForConsecutiveRewardPassed(const std::string& id) {
    if (_rewardConfigModel->GetRewardType(id) != RewardType::Consecutive) return false;
    const data::RewardSchedule schedule = _rewardStateModel->GetSchedule(id);
    // NextDelay takes a remainder by the number of delays, so an empty list has to stop here. Such
    // a streak does not break.
    if (schedule.delays.empty()) return false;

    // Both times are cut to the start of their day, so the hour of the claim does not count. With
    // a delay of 1, a claim late on Monday keeps the streak through Tuesday, a difference of 1,
    // and loses it on Wednesday, a difference of 2.
    const engine::DateTime today = ServerTime::GetDateStart(_serverTime->GetLocalTime());
    const engine::DateTime lastDay = ServerTime::GetDateStart(ServerTime::ToLocal(schedule.lastRewardedDate));
    return today - lastDay > TimeSpan::FromDays(NextDelay(schedule));
}

void RewardService::UpdateConsecutiveStatus(const std::string& id) {
    if (TimeForConsecutiveRewardPassed(id)) ResetState(id);
}

GameElements RewardService::CollectReward(const std::string& id) {
    if (!EligbleForReward(id)) return {};
    // Comes after the eligibility check, because a reset empties the history and the delay would
    // then count from a date long past. Comes before NextReward, so that a broken streak is paid
    // the first prize.
    UpdateConsecutiveStatus(id);
    const std::optional<RewardItemConfigData> next = _rewardStateModel->NextReward(id);
    return next ? Claim(*next) : GameElements{};
}

GameElements RewardService::CollectRandomReward(const std::string& id) {
    return CollectRandomReward(id, RewardIds(id), /*checkEligibility=*/true).rewards;
}

// The claim is recorded like any other, so the kind's delay starts again from this draw.
GameElements RewardService::CollectImmediateRandomReward(const std::string& id) {
    return CollectRandomReward(id, RewardIds(id), /*checkEligibility=*/false).rewards;
}

RewardData RewardService::CollectRandomReward(const std::string& id, const std::vector<std::string>& subset,
                                              bool checkEligibility) {
    if (checkEligibility && !EligbleForReward(id)) return {};

    RewardItems candidates;
    for (const RewardItemConfigData& prize : RewardsList(id)) {
        // One copy for each mention: with equal weights, the subset a, a, b gives a two chances in
        // three. Names that the kind does not have match no prize and drop out.
        candidates.insert(candidates.end(), std::ranges::count(subset, prize.id), prize);
    }
    const std::optional<RewardItemConfigData> drawn = DrawByWeight(candidates, engine::Random().Value());
    return drawn ? RewardData{Claim(*drawn), drawn->id} : RewardData{};
}

RewardData RewardService::CollectRandomReward(const std::string& id, int subsetSize) {
    std::vector<std::string> remaining = RewardIds(id);
    std::vector<std::string> subset;
    // Picks without putting back, so each place in the list is taken at most once. A size beyond
    // the number of prizes takes them all, and a size of 0 or less leaves nothing to draw from.
    while (std::ssize(subset) < subsetSize && !remaining.empty()) {
        const auto picked = remaining.begin() + engine::Random().Range(0, static_cast<int>(remaining.size()));
        subset.push_back(*picked);
        remaining.erase(picked);
    }
    return CollectRandomReward(id, subset, /*checkEligibility=*/true);
}

GameElements RewardService::Claim(const RewardItemConfigData& prize) {
    // The prize and the mark that it was claimed are saved together.
    data::UnitOfWork work(*_rewardStateModel);
    GameElements credited = ClaimItemConfigId(prize.id);
    _rewardStateModel->ClaimReward(prize.rewardConfigId, prize.id);
    return credited;
}

GameElements RewardService::ClaimItemConfigId(const std::string& rewardItemConfigId) {
    const std::optional<RewardItemConfigData> prize = _rewardItemConfigModel->GetItemById(rewardItemConfigId);
    const std::optional<RewardConfigData> kind =
        prize ? _rewardConfigModel->GetById(prize->rewardConfigId) : std::nullopt;
    if (!kind) {
        engine::LogError("RewardService - there is no prize {}, or no kind of reward for it", rewardItemConfigId);
        return {};
    }

    // The pending factor is used up here even if this prize does not allow it, which is why erase
    // stands first in the condition.
    const bool applyVideo = _rvFactors.erase(kind->id) > 0 && prize->allowRVFactor;
    // When both factors could apply, the kind must have doubleFactor set, or the social one gives
    // way.
    const bool applySocial = _socialFactor && prize->allowSocialFactor && (!applyVideo || kind->doubleFactor);
    GameElements elements = prize->rewards;
    for (data::GameElementData& element : elements) {
        // Each step rounds before the next: 5 with two factors of 1.5 becomes 8 and then 12, where
        // a single product of 11.25 would give 11.
        if (applyVideo) element.value = Scaled(element.value, kind->rvFactor);
        if (applySocial) element.value = Scaled(element.value, kind->socialFactor);
        if (prize->rangeMultiplayer > 1) {
            // Drawn anew for each element, so the parts of one prize may grow by different
            // amounts.
            const float multiplier = engine::Random().Range(1.f, prize->rangeMultiplayer);
            engine::LogInfo("RewardService - Applying random range multiplier : {}", multiplier);
            element.value = Scaled(element.value, multiplier);
        }
    }
    // Sent after the factors are applied, so listeners and the caller get the same amounts.
    _collectGameElementsSignal->Dispatch(elements);
    return elements;
}

std::vector<std::string> RewardService::RewardIds(const std::string& id) const {
    std::vector<std::string> ids;
    for (const RewardItemConfigData& prize : RewardsList(id)) ids.push_back(prize.id);
    return ids;
}

// Multiplying a weight by this gives its part of 1. The weights must not add up to 0 where the
// result is used.
float RewardService::WeightNormalizingFactor(const RewardItems& prizes) {
    float total = 0;
    for (const RewardItemConfigData& prize : prizes) total += prize.weight;
    return 1 / total;
}

}  // namespace glitzway::monetization

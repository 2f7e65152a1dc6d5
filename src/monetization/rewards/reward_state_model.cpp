/*
 * Derives the state of each kind of reward from one list of claims shared by all kinds. The last
 * prize, its date, the next prize and the schedule are worked out from that list when they are
 * asked for, so no derived value has to be kept in step. New claims go to the end, because the
 * last entry of a kind's history is taken as its latest. Besides claims and resets, asking for a
 * schedule can also change the list.
 */
#include "monetization/rewards/reward_state_model.h"

#include <ranges>

#include "data/clock/server_time.h"
#include "data/database/unit_of_work.h"
#include "engine/base/log.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::monetization {

using data::ServerTime;

namespace {
// Serves as the date of the last claim when there is none, so that a delay before the first claim
// counts from long ago. GetSchedule also takes it as the earliest time that a working clock can
// read.
constexpr std::string_view kNeverClaimed = "2015-01-01T00:00:00Z";
}

void RewardItemData::Describe(engine::Fields& fields) {
    fields("rewardItemConfigId", rewardItemConfigId);
    fields("rewardConfigId", rewardConfigId);
    fields("rewardDate", rewardDate);
}

std::string RewardItemData::ToString() const {
    return fmt::format("{}/{} at {}", rewardConfigId, rewardItemConfigId, rewardDate);
}

std::string RewardStateData::ToLogString() const {
    return fmt::format("[RewardStateData: rewards={}]", util::ICollectionExtensions::ArrayString(rewards));
}

void RewardStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_rewardConfigModel, _rewardItemConfigModel, _serverTime);
}

// Claims of prizes that the kind no longer has are dropped from the answer, not from _data. If a
// and then b were claimed and b is later removed, a is the last claim again, and its date is the
// one that counts.
std::vector<RewardItemData> RewardStateModel::GetRewardHistory(std::string_view rewardConfigId) const {
    const RewardItems prizes = _rewardItemConfigModel->GetRewards(rewardConfigId);
    std::vector<RewardItemData> claims =
        data::FindAllBy(_data.rewards, &RewardItemData::rewardConfigId, rewardConfigId);
    std::erase_if(claims, [&](const RewardItemData& claim) {
        return !data::FindBy(prizes, &RewardItemConfigData::id, claim.rewardItemConfigId);
    });
    return claims;
}

RewardItems RewardStateModel::GetRewardItemHistory(std::string_view rewardConfigId) const {
    RewardItems prizes;
    for (const RewardItemData& claim : GetRewardHistory(rewardConfigId)) {
        prizes.push_back(_rewardItemConfigModel->GetConfig(claim.rewardItemConfigId));
    }
    return prizes;
}

std::vector<int> RewardStateModel::GetRewardIndexHistory(std::string_view rewardConfigId) const {
    std::vector<int> indexes;
    for (const RewardItemConfigData& prize : GetRewardItemHistory(rewardConfigId)) indexes.push_back(prize.index);
    return indexes;
}

int RewardStateModel::GetLastRewardIndex(std::string_view rewardConfigId) const {
    const std::optional<RewardItemConfigData> last = GetLastReward(rewardConfigId);
    return last ? last->index : 0;
}

std::optional<RewardItemConfigData> RewardStateModel::GetLastReward(std::string_view rewardConfigId) const {
    const RewardItems history = GetRewardItemHistory(rewardConfigId);
    return history.empty() ? std::nullopt : std::optional(history.back());
}

std::string RewardStateModel::GetLastRewardedDate(std::string_view rewardConfigId) const {
    const std::vector<RewardItemData> history = GetRewardHistory(rewardConfigId);
    return history.empty() ? std::string(kNeverClaimed) : history.back().rewardDate;
}

std::optional<RewardItemConfigData> RewardStateModel::NextReward(std::string_view rewardConfigId) const {
    const RewardItems prizes = _rewardItemConfigModel->GetRewards(rewardConfigId);
    if (prizes.empty()) return std::nullopt;
    const std::optional<RewardItemConfigData> last = GetLastReward(rewardConfigId);
    if (!last) return prizes.front();

    // Only a calendar skips, and it starts over wherever it runs off its end.
    const int next = data::IndexBy(prizes, &RewardItemConfigData::id, last->id) + RewardSkip(rewardConfigId);
    // Positions in the list count here, not the index field. Of three prizes, the second is
    // followed by position 2, the third; after the third, position 3 is past the end and the first
    // comes again. A skip of 2 from the third also lands on the first, with no remainder carried
    // over.
    return next < std::ssize(prizes) ? prizes[next] : prizes.front();
}

int RewardStateModel::RewardSkip(std::string_view rewardConfigId) const {
    const RewardConfigData kind = _rewardConfigModel->GetById(rewardConfigId).value_or(RewardConfigData{});
    if (kind.rewardType != RewardType::Advent) return 1;
    if (kind.delays.size() != 1) {
        engine::LogError(
            "RewardConfigId {} is Advent but has more than one delay or none at all, set to only have one delay value",
            rewardConfigId);
        // A skip of 0 makes NextReward answer the last claimed prize again.
        return 0;
    }

    const bool inDays = kind.delayType == data::DelayType::Days;
    const engine::DateTime now = _serverTime->GetLocalTime();
    const engine::TimeSpan elapsed =
        (inDays ? ServerTime::GetDateStart(now) : now) - ServerTime::ToLocal(GetLastRewardedDate(rewardConfigId));
    // A delay of 0 or less counts as 1, so that the division below has a usable divisor.
    const int period = std::max(kind.delays.front(), 1);
    // Whole periods since the last claim, but at least one: with a delay of 24 hours, 50 hours
    // give 2, while 10 hours give 0, which is raised to 1.
    return std::max(static_cast<int>((inDays ? elapsed.totalDays() : elapsed.totalHours()) / period), 1);
}

data::RewardSchedule RewardStateModel::GetSchedule(std::string_view rewardConfigId) {
    data::RewardSchedule schedule = ScheduleAsClaimed(rewardConfigId);
    const engine::DateTime now = _serverTime->GetLocalTime();
    // A clock that reads a time before any claim could be made has not yet heard the time.
    const std::vector<RewardItemData> history = GetRewardHistory(rewardConfigId);
    // The empty history has to be ruled out here, since the search below relies on its last claim.
    if (history.empty() || now < ServerTime::ToLocal(kNeverClaimed) || !schedule.ClaimedByAWrongClock(now))
        return schedule;

    // The claim counts from the first time that a right clock reads it, and that time is kept, so that the reward
    // waits one period from then and no longer, however often the game starts meanwhile.
    const auto last = std::ranges::find_if(_data.rewards | std::views::reverse, [&](const RewardItemData& claim) {
        // Searched from the newest, and by prize as well as kind, to reach the stored entry behind
        // the history's last claim and not a newer one of a removed prize. The history is a copy,
        // so the date has to be changed in _data itself. A match exists, because the history is
        // not empty.
        return claim.rewardConfigId == rewardConfigId && claim.rewardItemConfigId == history.back().rewardItemConfigId;
    });
    // Logged before the change, while the entry still has its old date.
    engine::LogWarning(
        "RewardStateModel: {} was claimed at {}, later than now, {}, by more than its delay: it counts "
        "from now",
        rewardConfigId, last->rewardDate, _serverTime->GetAsServerString());
    last->rewardDate = _serverTime->GetAsServerString();
    data::UnitOfWork work(*this);
    Save();
    work.Commit();
    // Worked out afresh, because the schedule from above still holds the old date.
    return ScheduleAsClaimed(rewardConfigId);
}

// Changes nothing, so GetSchedule can call it both before and after it redates a claim. The next
// prize's index, 0 if there is none, is what RewardService uses to pick a delay.
data::RewardSchedule RewardStateModel::ScheduleAsClaimed(std::string_view rewardConfigId) const {
    const std::optional<RewardItemConfigData> next = NextReward(rewardConfigId);
    return {GetLastRewardedDate(rewardConfigId), next ? next->index : 0, _rewardConfigModel->GetDelays(rewardConfigId),
            _rewardConfigModel->GetDelayType(rewardConfigId)};
}

bool RewardStateModel::ClaimReward(const std::string& rewardConfigId, const std::string& rewardItemConfigId) {
    EnsureLoaded();
    const std::vector<RewardItemData> history = GetRewardHistory(rewardConfigId);
    // The reset comes before the new claim is added, or it would erase that too. With a, b and c
    // claimed in a plain sequence, claiming a again leaves a single claim of a, and b is next.
    if (data::FindBy(history, &RewardItemData::rewardItemConfigId, rewardItemConfigId)) ResetRewards(rewardConfigId);
    _data.rewards.push_back({rewardItemConfigId, rewardConfigId, _serverTime->GetAsServerString()});
    return Save();
}

// Takes out the kind's claims of removed prizes as well, and leaves other kinds alone. Afterwards
// the kind looks as if it had not been claimed: NextReward gives its first prize and the last date
// is kNeverClaimed.
void RewardStateModel::ResetRewards(std::string_view rewardConfigId) {
    std::erase_if(_data.rewards, [&](const RewardItemData& claim) { return claim.rewardConfigId == rewardConfigId; });
}

}  // namespace glitzway::monetization

#include "core/config/kesh_settings_data.h"
#include "data/clock/i_reward_schedule.h"
#include "data/clock/server_time.h"
#include "data/clock/ticker_service.h"
#include "data/events/event_config_model.h"
#include "engine/base/log.h"

namespace glitzway::data {
namespace {

using engine::TimeSpan;

constexpr std::string_view kGiftsRewardId = "gifts";

void Log(std::string_view tag, const auto& value) {
    engine::Console().Log(tag, fmt::to_string(value));
}

double DelayInSeconds(const RewardSchedule& schedule) {
    if (schedule.delays.empty()) return 0;
    const int delay = schedule.delays[std::max(schedule.nextRewardIndex, 0) % schedule.delays.size()];
    switch (schedule.delayType) {
        case DelayType::Hours: return TimeSpan::FromHours(delay).totalSeconds();
        case DelayType::Days: return TimeSpan::FromDays(delay).totalSeconds();
        case DelayType::Minutes: return TimeSpan::FromMinutes(delay).totalSeconds();
        default: return 1;
    }
}

/// A claim in the future counts as long past.
float SecondsUntilDue(double delay, double elapsed) {
    return elapsed >= 0 && elapsed < delay ? static_cast<float>(delay - elapsed) : 0;
}

}  // namespace

void TickerService::StartRewardTimer() {
    if (!core::KeshSettingsData::Instance().IsRewardSystemEnabled) return;
    Log("<color=yellow>RewardTimer</color>", "Init");
    if (const float cooldown = RewardTimerCooldown(); cooldown > 0) StartTimer(cooldown, RewardTimerID, false);
}

float TickerService::GetRewardDelayInSeconds() const {
    return _rewardSchedule ? static_cast<float>(DelayInSeconds(_rewardSchedule->GetSchedule(kGiftsRewardId))) : 0;
}

float TickerService::RewardTimerCooldown() const {
    if (!_rewardSchedule) return 0;
    const RewardSchedule schedule = _rewardSchedule->GetSchedule(kGiftsRewardId);
    const engine::DateTime last = ServerTime::ToLocal(schedule.lastRewardedDate);
    const double delay = DelayInSeconds(schedule);
    const double elapsed = (_serverTime->GetLocalTime() - last).totalSeconds();
    const float cooldown = SecondsUntilDue(delay, elapsed);

    Log("<color=yelow>RewardTimer: Last rewarded date </color> ", last.ToIso());
    Log("<color=yelow>RewardTimer: Reward cooldown </color> ", delay);
    Log("<color=yelow>RewardTimer: Difference in time </color>", elapsed);
    if (cooldown > 0) {
        Log("<color=yelow>RewardTimer: New time </color>", cooldown);
    } else {
        Log("<color=yelow> RewardTimer: </color>", "Timer expired");
    }
    return cooldown;
}

bool TickerService::RewardTimerExpired() const {
    if (!_rewardSchedule) return true;
    const RewardSchedule schedule = _rewardSchedule->GetSchedule(kGiftsRewardId);
    const TimeSpan elapsed = _serverTime->GetLocalTime() - ServerTime::ToLocal(schedule.lastRewardedDate);
    return SecondsUntilDue(DelayInSeconds(schedule), elapsed.totalSeconds()) == 0;
}

void TickerService::StartEventTimer(std::string_view eventID) {
    Log("<color=blue>EventTimer </color>", "Start");
    if (const float cooldown = EventTimerCooldown(eventID); cooldown > 0) StartTimer(cooldown, eventID, false);
}

float TickerService::EventTimerCooldown(std::string_view eventID) const {
    const engine::DateTime end = ServerTime::ToLocal(_eventConfigModel->GetEventEndDate(eventID));
    const double seconds = (end - _serverTime->GetLocalTime()).totalSeconds();
    Log("<color=blue>EventTimer: </color> End Event Date", end.ToIso());
    Log("<color=blue>EventTimer: </color> Difference in time", seconds);
    if (seconds <= 0) {
        Log("<color=blue>EventTimer: </color>", fmt::format("Event {} expired!", eventID));
        return 0;
    }
    Log("<color=blue>EventTimer: </color> New time", seconds);
    return static_cast<float>(seconds);
}

}  // namespace glitzway::data

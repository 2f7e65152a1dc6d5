/*
 * Works out how long the gift timer and the event timers have to run, and starts them. Both waits
 * are measured on the server's clock, the gift's through the reward schedule and an event's from
 * its end date. Each Start method hands a positive wait to StartTimer and otherwise leaves the
 * timers as they are. RewardTimerCooldown is also called by a running reward timer whose clock has
 * changed or been put back.
 */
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

// Takes numbers as well as texts, since fmt turns either into a string.
void Log(std::string_view tag, const auto& value) {
    engine::Console().Log(tag, fmt::to_string(value));
}

}  // namespace

void TickerService::StartRewardTimer() {
    if (!core::KeshSettingsData::Instance().IsRewardSystemEnabled) return;
    Log("<color=yellow>RewardTimer</color>", "Init");
    // A wait of 0 must not reach StartTimer, as the countdown would announce its end on the very
    // first step.
    if (const float cooldown = RewardTimerCooldown(); cooldown > 0) StartTimer(cooldown, RewardTimerID, false);
}

// The full length between two gifts, not what is left of it; 0 without a schedule or when the
// schedule has no period.
float TickerService::GetRewardDelayInSeconds() const {
    if (!_rewardSchedule) return 0;
    return static_cast<float>(
        _rewardSchedule->GetSchedule(kGiftsRewardId).Period().value_or(TimeSpan()).totalSeconds());
}

float TickerService::RewardTimerCooldown() const {
    // With no schedule there is nothing to wait for, and a reward timer that asks in mid-run gets
    // 0 and so ends in that step.
    if (!_rewardSchedule) return 0;
    const RewardSchedule schedule = _rewardSchedule->GetSchedule(kGiftsRewardId);
    const engine::DateTime now = _serverTime->GetLocalTime();
    // A gift that never comes has no countdown either.
    const float cooldown = static_cast<float>(schedule.WaitAt(now).value_or(TimeSpan()).totalSeconds());

    Log("<color=yelow>RewardTimer: Last rewarded date </color> ",
        ServerTime::ToLocal(schedule.lastRewardedDate).ToIso());
    Log("<color=yelow>RewardTimer: Reward cooldown </color> ", schedule.Period().value_or(TimeSpan()).totalSeconds());
    Log("<color=yelow>RewardTimer: Difference in time </color>",
        (now - ServerTime::ToLocal(schedule.lastRewardedDate)).totalSeconds());
    if (cooldown > 0) {
        Log("<color=yelow>RewardTimer: New time </color>", cooldown);
    } else {
        Log("<color=yelow> RewardTimer: </color>", "Timer expired");
    }
    return cooldown;
}

// Not the same as a cooldown of 0: a gift that never comes has no wait at all, and an empty
// optional does not equal a zero span, so this answers false while the cooldown is 0.
bool TickerService::RewardTimerExpired() const {
    if (!_rewardSchedule) return true;
    return _rewardSchedule->GetSchedule(kGiftsRewardId).WaitAt(_serverTime->GetLocalTime()) == TimeSpan();
}

// The event's id shares one map with the other timers, so starting it replaces a timer of the same
// name.
void TickerService::StartEventTimer(std::string_view eventID) {
    Log("<color=blue>EventTimer </color>", "Start");
    if (const float cooldown = EventTimerCooldown(eventID); cooldown > 0) StartTimer(cooldown, eventID, false);
}

// An end at 18:00:00 read at 17:58:30 gives 90. An end that has been reached gives 0, never a
// negative wait.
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

/*
 * Works out how long a reward still waits from its last claim date and its delays. `Period` picks
 * the delay, and the other two methods measure it against that date after `ServerTime::ToLocal`,
 * so `now` must be local time too.
 */
#include "data/clock/i_reward_schedule.h"

#include <algorithm>

#include "data/clock/server_time.h"

namespace glitzway::data {

using engine::TimeSpan;

std::optional<TimeSpan> RewardSchedule::Period() const {
    if (delays.empty()) return TimeSpan();
    // Indexes past the end wrap and negative ones count as 0: with three delays, index 4 uses the
    // second.
    const int delay = delays[static_cast<std::size_t>(std::max(nextRewardIndex, 0)) % delays.size()];
    switch (delayType) {
        case DelayType::Hours: return TimeSpan::FromHours(delay);
        case DelayType::Days: return TimeSpan::FromDays(delay);
        case DelayType::Minutes: return TimeSpan::FromMinutes(delay);
        case DelayType::None: return TimeSpan();
    }
    return std::nullopt;
}

std::optional<TimeSpan> RewardSchedule::WaitAt(engine::DateTime now) const {
    const std::optional<TimeSpan> period = Period();
    if (!period) return std::nullopt;
    // With a four-hour period, a claim one hour old leaves three; one dated two hours ahead leaves
    // six.
    const TimeSpan elapsed = now - ServerTime::ToLocal(lastRewardedDate);
    return elapsed >= *period ? TimeSpan() : *period - elapsed;
}

bool RewardSchedule::ClaimedByAWrongClock(engine::DateTime now) const {
    const std::optional<TimeSpan> period = Period();
    return period && ServerTime::ToLocal(lastRewardedDate) - now > *period;
}

}  // namespace glitzway::data

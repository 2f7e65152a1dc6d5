/*
 * Runs named countdowns, each a coroutine that shares its state with a map of running tickers, and
 * stopwatches that are no more than a stored start time. StartTimer puts a ticker in the map and
 * starts Tick, which once a second takes off the elapsed time and announces the id at zero. The
 * text methods only read the map, so an id that is not in it gets an idle text. Taking a ticker
 * out of the map does not end its coroutine; its stop flag does.
 */
#include "data/clock/ticker_service.h"

#include <algorithm>
#include <cmath>

#include "core/dispatch/routine_runner.h"
#include "data/clock/i_reachability.h"
#include "data/clock/i_reward_schedule.h"
#include "data/clock/server_time.h"
#include "data/events/event_config_model.h"
#include "data/models/announce.h"
#include "engine/base/text.h"
#include "engine/base/time.h"

namespace glitzway::data {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * kSecondsPerMinute;
/// Timers show whole seconds, so once a second is often enough.
constexpr float kTickSeconds = 1;

// What a counter shows when its timer is not in the map; the second argument serves every id but
// the reward and energy ones.
std::string IdleText(std::string_view id, std::string_view ofPlainTimer) {
    if (id == TickerService::RewardTimerID) return " ";
    return std::string(id == TickerService::EnergyTimerID ? "Full" : ofPlainTimer);
}

}  // namespace

struct TickerService::TickerObject {
    // Rounds up, so that 0.2 seconds left still shows as 1, and a negative rest shows as 0.
    std::int64_t secondsShown() const { return static_cast<std::int64_t>(std::ceil(std::max(timeLeft, 0.0))); }

    /// A float would drop single seconds from a wait of more than half a year.
    double timeLeft = 0;
    // Set from outside to end the coroutine, which looks at it before each step.
    bool stop = false;
    /// The reading at the last step, and which clock gave it.
    std::optional<engine::DateTime> lastSystemTime;
    // Means nothing until lastSystemTime holds a reading.
    bool onServerClock = false;
};

void TickerService::Inject(engine::Injector& inject) {
    inject(_serverTime, _routineRunner, _eventConfigModel, _onTimerLoopCompleteSignal);
    inject.Optional(_networkCheck);
    inject.Optional(_rewardSchedule);
}

void TickerService::StartTimer(float from, std::string_view id, bool looping) {
    // Takes the id out of the map first, as emplace would otherwise keep the old ticker there and
    // the new one could not be found or stopped.
    StopTimer(id);
    auto ticker = std::make_shared<TickerObject>();
    _runningTickers.emplace(id, ticker);
    _routineRunner->StartCoroutine(Tick(ticker, from, std::string(id), looping));
}

// Owns a share of the ticker and a copy of the id, so both outlive the map entry and the caller's
// text. A stop made while it waits ends it without a further step or signal.
engine::Coroutine TickerService::Tick(std::shared_ptr<TickerObject> ticker, float from, std::string id, bool looping) {
    ticker->timeLeft = from;
    while (!ticker->stop) {
        SubtractElapsedTime(*ticker, id);
        if (ticker->timeLeft <= 0) {
            // Set before the announcement, so listeners see the final state. Time beyond zero is
            // dropped: a loop of 10 seconds that finds 35 gone by announces once and starts again
            // at 10.
            ticker->timeLeft = looping ? from : 0;
            ticker->stop = !looping;
            Announce(*_onTimerLoopCompleteSignal, id);
        }
        co_yield engine::Seconds{kTickSeconds};
    }
    // By now the id may belong to a newer timer.
    if (FindTicker(id) == ticker.get()) _runningTickers.erase(id);
}

// The first step has no earlier reading and only records one, so the countdown starts from its
// full length. After a change of clock a plain timer keeps its rest for that step, while the
// reward timer is worked out anew.
void TickerService::SubtractElapsedTime(TickerObject& ticker, std::string_view id) const {
    const bool online = _networkCheck && _networkCheck->HasInternetConnection();
    const engine::DateTime now =
        online ? _serverTime->GetLocalTime() : ServerTime::TruncateMillisecs(engine::Time::localNow());

    // The readings of two different clocks say nothing about the time between them. A clock put back may have been
    // wrong when the gift was claimed, and then the gift's schedule says how long it waits from now.
    const bool sameClock = ticker.lastSystemTime && online == ticker.onServerClock;
    // For timers other than the reward one, a clock put back lengthens the wait: from 12:00:10 to
    // 12:00:05 the difference is -5, and 5 seconds are added.
    const bool putBack = sameClock && now < *ticker.lastSystemTime;
    if (sameClock && !(putBack && id == RewardTimerID)) {
        ticker.timeLeft -= (now - *ticker.lastSystemTime).totalSeconds();
    } else if (ticker.lastSystemTime && id == RewardTimerID) {
        ticker.timeLeft = RewardTimerCooldown();
    }
    ticker.lastSystemTime = now;
    ticker.onServerClock = online;
}

void TickerService::StopTimer(std::string_view id) {
    const auto entry = _runningTickers.find(id);
    if (entry == _runningTickers.end()) return;
    // The coroutine still holds the ticker, and without the flag would count on and announce an id
    // that was stopped.
    entry->second->stop = true;
    _runningTickers.erase(entry);
}

void TickerService::StopAllTimers() {
    for (const auto& [id, ticker] : _runningTickers) ticker->stop = true;
    _runningTickers.clear();
}

bool TickerService::IsTimerRunning(std::string_view id) const {
    return id == kAny ? !_runningTickers.empty() : _runningTickers.contains(id);
}

const TickerService::TickerObject* TickerService::FindTicker(std::string_view id) const {
    const auto entry = _runningTickers.find(id);
    return entry == _runningTickers.end() ? nullptr : entry->second.get();
}

std::string TickerService::TimerCounter(std::string_view id) const {
    const TickerObject* ticker = FindTicker(id);
    if (!ticker) return IdleText(id, "00:00");
    const std::int64_t seconds = ticker->secondsShown();
    return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

// Cuts the fraction off instead of rounding up: 125.2 seconds give "125" here and "2:06" in
// TimerCounter.
std::string TickerService::TimerCounterInSeconds(std::string_view id) const {
    const TickerObject* ticker = FindTicker(id);
    return ticker ? std::to_string(static_cast<std::int64_t>(ticker->timeLeft)) : IdleText(id, "0");
}

// 90000 seconds give "1D left"; 86399 are no whole day and give "1439:59".
std::string TickerService::TimeInDays(std::string_view id) const {
    const TickerObject* ticker = FindTicker(id);
    const std::int64_t days = ticker ? ticker->secondsShown() / kSecondsPerDay : 0;
    return days > 0 ? fmt::format("{}D left", days) : TimerCounter(id);
}

void TickerService::StartStopwatch(std::string_view id) {
    // Overwrites an earlier start, so a running stopwatch begins again from zero.
    _runningStopwatches[std::string(id)] = engine::Time::realtimeSinceStartup();
}

void TickerService::StopStopwatch(std::string_view id) {
    _runningStopwatches.erase(std::string(id));
}

bool TickerService::IsStopwatchRunning(std::string_view id) const {
    return id == kAny ? !_runningStopwatches.empty() : _runningStopwatches.contains(id);
}

std::string TickerService::StopwatchCounter(std::string_view id) const {
    const auto entry = _runningStopwatches.find(id);
    if (entry == _runningStopwatches.end()) return "-";
    return fmt::format("{:.1f}", engine::Time::realtimeSinceStartup() - entry->second);
}

float TickerService::GetFloat(std::string_view stringValue) {
    return engine::ParseFloat(stringValue).value_or(0);
}

}  // namespace glitzway::data

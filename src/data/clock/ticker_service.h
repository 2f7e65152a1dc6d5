#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/events/signal.h"
#include "engine/injection/command.h"
#include "engine/routines/coroutine.h"

namespace glitzway::core {
class IRoutineRunner;
}

namespace glitzway::data {

class EventConfigModel;
class IReachability;
class IRewardSchedule;
class ServerTime;

/// The id of the timer whose countdown reached zero.
struct TimerLoopCompleteSignal : engine::Signal<std::string> {};

class OnTimerLoopCompleteCommand : public engine::Command {
public:
    void Execute() override {}
};

/// Named countdowns and stopwatches for the screens. A countdown is stepped once a second of game time, by what has
/// passed on the server's clock, or on the device's while offline. Starting an id that is running starts it afresh.
class TickerService : public engine::Injectable {
public:
    static constexpr std::string_view RewardTimerID = "rewardTimer";
    static constexpr std::string_view EnergyTimerID = "energyTimer";
    /// Asks whether any timer, or any stopwatch, is running.
    static constexpr std::string_view kAny = "any";

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(); }
    void Init() { StartRewardTimer(); }

    /// One that does not loop counts as running for a second after its signal.
    void StartTimer(float from, std::string_view id, bool looping);
    void StopTimer(std::string_view id);
    void StopAllTimers();
    bool IsTimerRunning(std::string_view id) const;

    /// "2:06". The minutes are unbounded.
    std::string TimerCounter(std::string_view id) const;
    std::string TimerCounterInSeconds(std::string_view id) const;
    /// "1D left" from a whole day up, and the counter below that.
    std::string TimeInDays(std::string_view id) const;

    /// Counts down to the next free gift, unless that is due or rewards are switched off.
    void StartRewardTimer();
    float RewardTimerCooldown() const;
    bool RewardTimerExpired() const;
    float GetRewardDelayInSeconds() const;

    /// Counts down, under the event's id, to its end.
    void StartEventTimer(std::string_view eventID);
    float EventTimerCooldown(std::string_view eventID) const;

    void StartStopwatch(std::string_view id);
    void StopStopwatch(std::string_view id);
    bool IsStopwatchRunning(std::string_view id) const;
    /// Seconds with one decimal, or "-".
    std::string StopwatchCounter(std::string_view id) const;

    /// 0 for a text that is no number.
    static float GetFloat(std::string_view stringValue);

private:
    struct TickerObject;

    engine::Coroutine Tick(std::shared_ptr<TickerObject> ticker, float from, std::string id, bool looping);
    void SubtractElapsedTime(TickerObject& ticker, std::string_view id) const;
    const TickerObject* FindTicker(std::string_view id) const;

    engine::Injected<ServerTime> _serverTime;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<EventConfigModel> _eventConfigModel;
    engine::Injected<TimerLoopCompleteSignal> _onTimerLoopCompleteSignal;
    engine::Injected<IReachability> _networkCheck;
    engine::Injected<IRewardSchedule> _rewardSchedule;

    std::map<std::string, std::shared_ptr<TickerObject>, std::less<>> _runningTickers;
    /// The real time at which each was started.
    std::map<std::string, float, std::less<>> _runningStopwatches;
};

}  // namespace glitzway::data

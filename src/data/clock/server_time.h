#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/injection/injector.h"
#include "engine/routines/scheduler.h"

namespace glitzway::core {
class IRoutineRunner;
struct GamePausedSignal;
struct GameQuitSignal;
}  // namespace glitzway::core

namespace glitzway::data {

class IModelSync;

/// The clock of every timed feature: the last time heard from the server, plus the seconds of game time counted since.
/// It never reads the device's clock, so it starts in year 1 and stands still while the game is closed or frozen, until
/// a `Refresh` is answered. Dates are local; texts are UTC, as in "2015-01-01T12:00:00Z".
class ServerTime : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(); }
    void Init();

    /// To the whole second.
    engine::DateTime GetLocalTime() const;
    std::string GetAsServerString() const { return ToServerString(GetLocalTime()); }
    /// Throws `std::invalid_argument`, and changes nothing, for a text that is no date.
    void Set(std::string_view serverTimeStr);
    /// Asks the server for its time.
    void Refresh();
    void ReCalculateTimeDiffFromServer();

    void OnGamePausedOrQuit();
    static engine::DateTime GetPersistedServerTime();

    /// Whether a whole day has passed since `lastStoredDay` began. True for a text that is no date.
    bool IsNewDay(std::string_view lastStoredDay) const;
    /// Six in the morning of the same date.
    static engine::DateTime GetDateStart(engine::DateTime date);
    std::string GetTodayStart() const { return ToServerString(GetDateStart(GetLocalTime())); }

    /// A text that is no date gives the first moment of year 1.
    static engine::DateTime ToLocal(std::string_view serverTime);
    static engine::DateTime ToLocal(engine::DateTime serverTime) { return TruncateMillisecs(serverTime); }
    static std::string ToServerString(engine::DateTime localTime);
    static engine::DateTime TruncateMillisecs(engine::DateTime time);
    /// Noon of the same date.
    static engine::DateTime TruncateTime(engine::DateTime time);

    engine::TimeSpan SkipTimeForDebug() const { return _skipTimeForDebug; }
    void SetSkipTimeForDebug(engine::TimeSpan span) { _skipTimeForDebug = span; }

private:
    engine::Coroutine CountSeconds();

    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<IModelSync> _syncService;
    engine::Injected<core::GamePausedSignal> _gamePausedSignal;
    engine::Injected<core::GameQuitSignal> _gameQuitSignal;

    engine::DateTime _serverTime;
    /// In seconds.
    int _timeDiff = 0;
    engine::TimeSpan _skipTimeForDebug;
    engine::CoroutineHandle _loopRoutine;
};

}  // namespace glitzway::data

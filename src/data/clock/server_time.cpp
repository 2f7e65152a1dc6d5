/*
 * Keeps a clock as an anchor date plus a count of seconds; their sum, with a debug offset, is the
 * current time. Init restores both from the preferences and starts a routine that adds one to the
 * count each second, Set replaces the anchor and restarts that routine, and a pause or a quit
 * writes both back. Anchor and count only mean something together, so they are saved, restored and
 * replaced as a pair.
 */
#include "data/clock/server_time.h"

#include "core/dispatch/routine_runner.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "data/models/i_model_sync.h"
#include "engine/base/log.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::data {
namespace {

namespace Prefs = util::ZefoPlayerPrefs;
using engine::DateTime;
using engine::TimeSpan;

constexpr std::string_view kTag = "ServerTime";
constexpr std::string_view kAnchorKey = "ServerTime";
constexpr std::string_view kTimeDiffKey = "ServerTime_TimeDiff";
constexpr int kNewDayHour = 6;
constexpr int kNoon = 12;
/// The clock is read to the second.
constexpr float kTickSeconds = 1;

}  // namespace

void ServerTime::Inject(engine::Injector& inject) {
    inject(_routineRunner, _gamePausedSignal, _gameQuitSignal);
    // Without a sync service Refresh does nothing, and the clock goes on counting from the anchor
    // it has.
    inject.Optional(_syncService);
}

void ServerTime::Init() {
    _serverTime = GetPersistedServerTime();
    _timeDiff = Prefs::GetValue(kTimeDiffKey, 0);
    engine::Console().Log(
        kTag, fmt::format("Init - Set server time to: {} Set time diff to: {}", _serverTime.ToIso(), _timeDiff));
    ReCalculateTimeDiffFromServer();
    _gamePausedSignal->AddListener({this, &ServerTime::OnGamePausedOrQuit});
    _gameQuitSignal->AddListener({this, &ServerTime::OnGamePausedOrQuit});
}

// An anchor of 12:00:00 with a count of 90 and no debug offset reads 12:01:30.
DateTime ServerTime::GetLocalTime() const {
    return TruncateMillisecs(_serverTime + TimeSpan::FromSeconds(_timeDiff) + _skipTimeForDebug);
}

void ServerTime::Set(std::string_view serverTimeStr) {
    const std::optional<DateTime> time = DateTime::Parse(serverTimeStr);
    if (!time) throw std::invalid_argument(fmt::format("the server's time '{}' is not a date", serverTimeStr));
    _serverTime = *time;
    // The old count was measured from the old anchor, and would put the new one ahead by that
    // much.
    _timeDiff = 0;
    ReCalculateTimeDiffFromServer();
    engine::LogInfo("ServerTime.Set: serverTime={} timeDiff={}", _serverTime.ToIso(), _timeDiff);
}

void ServerTime::Refresh() {
    if (_syncService) _syncService->GetServerTime();
}

void ServerTime::ReCalculateTimeDiffFromServer() {
    // Two loops at once would count every second twice.
    if (_loopRoutine) _routineRunner->StopCoroutine(_loopRoutine);
    _loopRoutine = _routineRunner->StartCoroutine(CountSeconds());
}

engine::Coroutine ServerTime::CountSeconds() {
    while (true) {
        co_yield engine::Seconds{kTickSeconds};
        ++_timeDiff;
    }
}

// The counting loop is left running, so a quit after a pause writes the pair again with the count
// as it is then.
void ServerTime::OnGamePausedOrQuit() {
    const std::string anchor = _serverTime.ToIso();
    engine::Console().Log(kTag,
                          fmt::format("OnGamePaused - Saving Server Time {} ,time difference: {}", anchor, _timeDiff));
    Prefs::SetValue(kAnchorKey, anchor);
    Prefs::SetValue(kTimeDiffKey, _timeDiff);
    Prefs::Save();
}

DateTime ServerTime::GetPersistedServerTime() {
    return DateTime::Parse(Prefs::GetValue(kAnchorKey, "")).value_or(DateTime());
}

bool ServerTime::IsNewDay(std::string_view lastStoredDay) const {
    const std::optional<DateTime> stored = DateTime::Parse(lastStoredDay);
    if (!stored) return true;
    const DateTime now = GetLocalTime();
    // Measured from the stored moment to 06:00 of today: with 1 May 06:00 stored, 3 May gives 2
    // and passes at any hour, while 2 May gives 1 and also needs an hour above 6.
    const int days = (GetDateStart(now) - *stored).days();
    return days > 1 || (days == 1 && now.hour() > kNewDayHour);
}

DateTime ServerTime::GetDateStart(DateTime date) {
    return date.date() + TimeSpan::FromHours(kNewDayHour);
}

DateTime ServerTime::ToLocal(std::string_view serverTime) {
    return TruncateMillisecs(DateTime::Parse(serverTime).value_or(DateTime()));
}

std::string ServerTime::ToServerString(DateTime localTime) {
    return localTime.ToUtc().ToIso() + 'Z';
}

DateTime ServerTime::TruncateMillisecs(DateTime time) {
    // The remainder is the part of a second, so 12:00:07.450 becomes 12:00:07.
    return time - TimeSpan::FromTicks(time.ticks() % TimeSpan::kTicksPerSecond);
}

DateTime ServerTime::TruncateTime(DateTime time) {
    return time.date() + TimeSpan::FromHours(kNoon);
}

}  // namespace glitzway::data

/*
 * Moves the engine's time by steps and jumps and checks the server clock, the countdown timers and
 * the gift timer by their texts and by a count of completion signals. The connection and the gift
 * schedule come from one bound object, whose fields the tests change while the services run.
 */
#include "core/lifecycle/lifecycle_signals.h"
#include "data/clock/i_reachability.h"
#include "data/clock/i_reward_schedule.h"
#include "data/clock/server_time.h"
#include "data/clock/ticker_service.h"
#include "support/database_test.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::data {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// GetSchedule returns a copy, so a change to gifts shows at the next call. With these delays the
// gift timer runs for 2 minutes.
struct Outside : engine::Object, IReachability, IRewardSchedule {
    bool HasInternetConnection() override { return online; }
    RewardSchedule GetSchedule(std::string_view) override { return gifts; }

    bool online = false;
    RewardSchedule gifts{"2015-01-01T00:00:00Z", 3, {1, 2}, DelayType::Minutes};
};

class Clock : public tests::DatabaseTest {
protected:
    Clock() {
        Boot();
        binder().Bind<IReachability, IRewardSchedule>().ToValue(outside);
        Get<TimerLoopCompleteSignal>()->AddListener([this](const std::string&) { ++completions; });
    }

    Outside outside;
    int completions = 0;
};

TEST_F(Clock, CountsOnFromTheServersTimeAcrossARestart) {
    StepSeconds(1);
    auto time = Get<ServerTime>();
    StepSeconds(10.5f);
    // A clock that was never set starts in year 1. The second stepped before it was first asked
    // for does not count, and 10.5 s show as 10.
    EXPECT_EQ(time->GetLocalTime(), DateTime(1, 1, 1, 0, 0, 10));

    EXPECT_THROW(time->Set("soon"), std::invalid_argument);
    time->Set("2020-03-01T12:00:00Z");
    StepSeconds(5.5f);
    EXPECT_EQ(time->GetAsServerString(), "2020-03-01T12:00:05Z");
    EXPECT_EQ(time->ToLocal(time->ToServerString(time->GetLocalTime())), time->GetLocalTime());

    Get<core::GameQuitSignal>()->Dispatch();
    Boot();
    EXPECT_EQ(Get<ServerTime>()->GetAsServerString(), "2020-03-01T12:00:05Z");

    // A stored text that cannot be read gives the default time, whereas Set throws.
    util::ZefoPlayerPrefs::SetValue("ServerTime", "01.03.2020");
    EXPECT_EQ(ServerTime::GetPersistedServerTime(), DateTime());
}

TEST_F(Clock, TheDayTurnsAtSeven) {
    auto time = Get<ServerTime>();
    time->Set("2020-03-01T23:00:00");
    const std::string day = time->GetTodayStart();
    // At 23:00 on 1 March the day is the one that began at 07:00, so it lasts past midnight until
    // 07:00 on 2 March.
    for (auto [now, isNew] : {std::pair{"2020-03-01T23:59:00", false},
                              {"2020-03-02T06:59:59", false},
                              {"2020-03-02T07:00:00", true},
                              {"2020-03-03T00:00:00", true}}) {
        time->Set(now);
        EXPECT_EQ(time->IsNewDay(day), isNew) << now;
    }
}

TEST_F(Clock, TimersShowMinutesAndSecondsOrDays) {
    auto timers = Get<TickerService>();
    EXPECT_EQ(timers->TimerCounter("energyTimer"), "Full");
    // Seconds are rounded up: 125.3 becomes 126, or 2:06. Minutes are not turned into hours, so
    // 86340 s show as 1439:00, while 90000 s, more than a day, show as days.
    for (auto [seconds, text] : {std::pair{125.3f, "2:06"}, {119.5f, "2:00"}, {86340, "1439:00"}, {90000, "1D left"}}) {
        timers->StartTimer(seconds, "t", false);
        EXPECT_EQ(timers->TimeInDays("t"), text);
    }
}

TEST_F(Clock, AnOvershotTimerSignalsOnceAndShowsZeroWhileALoopingOneGoesOn) {
    auto timers = Get<TickerService>();
    timers->StartTimer(3, "once", false);
    timers->StartTimer(60, "loop", true);
    engine::Time::Skip(TimeSpan::FromSeconds(100));
    StepSeconds(1.5f);
    EXPECT_EQ(timers->TimerCounter("once"), "0:00");
    // The loop starts again with its full minute; the 40 s by which it was overshot are not taken
    // off.
    EXPECT_EQ(timers->TimerCounter("loop"), "1:00");
    StepSeconds(2);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(timers->IsTimerRunning("once"));
    // No timer is called any: the name asks whether some timer runs, and the loop does.
    EXPECT_TRUE(timers->IsTimerRunning("any"));
}

TEST_F(Clock, ATimerSurvivesItsPredecessorAndAChangeOfClock) {
    auto timers = Get<TickerService>();
    timers->StartTimer(5, "t", false);
    timers->StopTimer("t");
    timers->StartTimer(60, "t", false);
    // Going online and offline again changes the clock the timers are measured by; the switch must
    // not complete the timer.
    for (bool online : {true, false}) {
        outside.online = online;
        StepSeconds(1.1f);
    }
    EXPECT_EQ(timers->TimerCounter("t"), "1:00");
    EXPECT_EQ(completions, 0);
}

TEST_F(Clock, TheGiftTimerRunsFromTheSecondOfTheClaimAndFollowsTheServersClock) {
    auto time = Get<ServerTime>();
    auto timers = Get<TickerService>();
    time->Set("2020-03-01T12:00:00Z");
    StepSeconds(200);
    EXPECT_TRUE(timers->RewardTimerExpired());

    outside.gifts.lastRewardedDate = time->GetAsServerString();
    timers->StartRewardTimer();
    EXPECT_FALSE(timers->RewardTimerExpired());
    EXPECT_EQ(timers->TimerCounter(TickerService::RewardTimerID), "2:00");

    outside.online = true;
    // The server's clock jumps a day ahead, so the two minutes are over though just 1.5 s are
    // stepped.
    time->Set("2020-03-02T12:00:00Z");
    StepSeconds(1.5f);
    EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace glitzway::data

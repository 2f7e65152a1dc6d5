/*
 * Plays the daily reward calendar by scripted taps, keys and clock skips, and judges it by the
 * coin balance, the claim history and whether the panel is on screen. The calendar appears at a
 * start of the game, so a test moves the clock, restarts and then looks. Collecting pays and
 * records a claim, doubling goes through a rewarded video first, and the number of claims decides
 * which day is offered next. The last test opens the double offer directly, without the calendar.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "engine/storage/preferences.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/monetization_test.h"
#include "monetization/rewards/reward_state_model.h"
#include "screens/daily/daily_reward_button.h"
#include "screens/daily/daily_reward_panel.h"
#include "screens/daily/double_reward_panel.h"

namespace glitzway::screens {
namespace {

using ::testing::HasSubstr;
using tests::Fetch;

/// The calendar's days, as configured: 300 coins, 500 coins, 1 Edgar ...
constexpr int kFirstDayCoins = 300;
constexpr int kSecondDayCoins = 500;

/// A player on the map on their first day, who comes back the next.
class DailyReward : public monetization::MonetizationTest {
protected:
    DailyReward() { Start(); }

    /// Leaves the game for a day and comes back to the map.
    void NextDay() {
        // The skip is in hours, and the clock must move before the restart, since it is the start
        // that decides whether the calendar shows.
        Play("skip 24");
        Restart();
    }

    /// Comes back to the map, past the advert with which a session may start.
    void Restart() {
        MonetizationTest::Restart();
        while (engine::GameObject::Find("HouseAdvert")) Play("key back\nstep 30");
    }

    static bool CalendarShown() { return static_cast<bool>(DailyRewardPanel::DailyRewardScreenObj()); }
    // Counts entries in the saved claim history, so it shows what was recorded, whatever the
    // balance or the screen says.
    static int Claims() {
        return static_cast<int>(Fetch<monetization::RewardStateModel>()->GetRewardIndexHistory("dailyReward").size());
    }
    // Claims "daily.0" up to "daily.<days - 1>" straight through the model, without the panel and
    // without waiting a day between them.
    static void Claim(int days) {
        for (int day = 0; day < days; ++day)
            Fetch<monetization::RewardStateModel>()->ClaimReward("dailyReward", "daily." + std::to_string(day));
    }

    int videoRequests = 0;
};

TEST_F(DailyReward, WaitsForTheSecondDayAndPaysTheFirstTicketOnce) {
    EXPECT_FALSE(CalendarShown());
    // The preference is kept as text, so it is compared with the word "false" and not with a
    // boolean.
    EXPECT_EQ(engine::Preferences::GetString("oneDayPass"), "false");
    Restart();
    EXPECT_FALSE(CalendarShown()) << "a second start on the same day showed it";

    NextDay();
    ASSERT_TRUE(CalendarShown());
    Play("key back\nstep 10");
    EXPECT_TRUE(CalendarShown()) << "the back key closed it";

    const int before = Balance("SOFT");
    // The second tap follows with no frame stepped in between, as a hurried player would do it. It
    // must not pay again: the balance grows by 300, not 600, and one claim is recorded.
    Play("tap Collect\ntap Collect\nstep 30");
    EXPECT_FALSE(CalendarShown());
    EXPECT_EQ(Balance("SOFT") - before, kFirstDayCoins);
    EXPECT_EQ(Claims(), 1);

    Restart();
    EXPECT_FALSE(CalendarShown()) << "it came back before its delay";
    NextDay();
    // The calendar is open again but nothing has been collected, so the history still holds one
    // entry: showing a day does not claim it.
    EXPECT_EQ(Fetch<monetization::RewardStateModel>()->GetRewardIndexHistory("dailyReward").size(), 1u);
    EXPECT_THAT(Play("texts"), HasSubstr("x 500"));
    Play("tap Collect\nstep 30");
    EXPECT_EQ(Balance("SOFT") - before, kFirstDayCoins + kSecondDayCoins);
}

TEST_F(DailyReward, ACalendarClaimedToItsEndOffersAndPaysItsFirstDay) {
    // Claims daily.0 to daily.9. With no unclaimed day left, the calendar starts over, so the
    // present day is 0 and its reward is the first day's 300 coins.
    Claim(10);
    NextDay();
    ASSERT_TRUE(CalendarShown());
    const engine::Ref<DailyRewardButton> buttons = engine::FindObjectOfType<DailyRewardButton>();
    EXPECT_EQ(buttons->presentday(), 0);
    EXPECT_EQ(buttons->presentReward().value, kFirstDayCoins);

    const int before = Balance("SOFT");
    Play("tap Collect\nstep 30");
    EXPECT_EQ(Balance("SOFT") - before, kFirstDayCoins);
}

TEST_F(DailyReward, AWatchedVideoPaysTodayTwiceAfterTheCalendarHasGone) {
    NextDay();
    // Counts the requests for a video from here on, so the listener must be in place before the
    // first press on Double.
    Fetch<monetization::RequestRewardedAdsSignal>()->AddListener({[this](const auto&) { ++videoRequests; }});
    const int before = Balance("SOFT");
    const engine::Ref<DailyRewardButton> buttons = engine::FindObjectOfType<DailyRewardButton>();
    Play("tap Double");
    // The second press goes directly to the handler, with no frame between the two, and must not
    // ask for another video.
    buttons->OnDoubleButtonClick();
    Play("step 30");
    EXPECT_FALSE(CalendarShown());
    EXPECT_EQ(videoRequests, 1);

    // The 240 frames let the video run out, after which the doubled reward can be collected. It
    // pays 2 x 300 = 600 coins but counts as one claim, so doubling does not use up a second
    // calendar day.
    Play("step 240\ntap Collect reward\nstep 30");
    EXPECT_EQ(Balance("SOFT") - before, 2 * kFirstDayCoins);
    EXPECT_EQ(Claims(), 1);
    EXPECT_THAT(Log(), HasSubstr("Daily_Reward_Double_Reward"));
}

TEST_F(DailyReward, AVideoNotWatchedPaysNothingAndTheRewardWaitsForTheNextVisit) {
    NextDay();
    const int before = Balance("SOFT");
    // The back key comes 30 frames after the tap, before the video has run its length, so the
    // reward is not earned.
    Play("tap Double\nstep 30\nkey back\nstep 30");
    EXPECT_EQ(Balance("SOFT"), before);
    EXPECT_EQ(Claims(), 0);
    // No time is skipped here: the day was not claimed, so a plain restart is enough to offer it
    // again.
    Restart();
    EXPECT_TRUE(CalendarShown());
}

// Taken with the clock some 75 years ahead, the reward is offered again 20 hours after the clock is right, its own
// delay, and not in 75 years; a start meanwhile does not put that off.
TEST_F(DailyReward, ARewardTakenByAClockFarAheadWaitsItsDelayOnceTheClockIsRight) {
    // In hours: 24 x 365 x 75 = 657,000, with leap days left out, hence "some" 75 years.
    constexpr int kAhead = 24 * 365 * 75;
    Play(fmt::format("skip {}", kAhead));
    Restart();
    ASSERT_TRUE(CalendarShown());
    Play("tap Collect\nstep 30");
    ASSERT_EQ(Claims(), 1);

    // A negative skip sets the clock back, which leaves the recorded claim far in the future.
    Play(fmt::format("skip {}", -kAhead));
    Restart();
    EXPECT_FALSE(CalendarShown()) << "it came back at once";
    Play("skip 10");
    Restart();
    EXPECT_FALSE(CalendarShown()) << "it came back before its delay";
    // Together with the 10 hours before, this makes 20.1, just past the delay of 20. The restart
    // at 10 hours must not have begun the count anew, or the calendar would still be hidden.
    Play("skip 10.1");
    Restart();
    ASSERT_TRUE(CalendarShown());
    const int before = Balance("SOFT");
    Play("tap Collect\nstep 30");
    EXPECT_EQ(Balance("SOFT") - before, kSecondDayCoins);
}

TEST_F(DailyReward, TheDoubleOfferShowsTwiceTheRewardGroupedAndLeavesByTheBackKey) {
    struct Case {
        std::string_view currency;
        int amount;
        std::string_view shown;
    };
    // The amount passed in is the single reward and the text is its double: 5 shows as 10, and
    // 1250 as 2,500 with a thousands separator. The spaces and the line end in the expected text
    // keep a longer number from matching.
    for (const auto& [currency, amount, shown] : {Case{"HARD", 5, "  10\n"}, {"SOFT", 1250, "  2,500\n"}}) {
        DoubleRewardPanel::Open(data::GameElementData::CreateCurrency(std::string(currency), amount));
        EXPECT_THAT(Play("step 30\ntexts"), HasSubstr(shown));
        Play("key back\nstep 30");
        // Both the panel's own static handle and the object in the scene must be gone, so that the
        // next currency opens on a clean state.
        EXPECT_FALSE(DoubleRewardPanel::DoubleRewardScreenObj());
        EXPECT_FALSE(engine::GameObject::Find("DoubleRewardPanel"));
    }
}

}  // namespace
}  // namespace glitzway::screens

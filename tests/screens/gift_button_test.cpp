#include "screens/gifts/gift_button.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "monetization/monetization_test.h"
#include "screens/gifts/gift_service.h"
#include "screens/reveals/unlock_screen.h"

namespace glitzway::screens {
namespace {

using ::testing::HasSubstr;

/// A new player on the map, whose first gift is due at once.
class Gifts : public monetization::MonetizationTest {
protected:
    Gifts() { Start(); }

    static bool Ready() {
        return engine::GameObject::Find("GiftButton")
            ->transform()
            .Find("Gift/Button")
            ->gameObject()
            .GetComponent<engine::Button>()
            ->interactable();
    }

    static int Paid(const data::GameElementData& gift, int softBefore, int hardBefore) {
        return gift.key == "HARD" ? Balance("HARD") - hardBefore : Balance("SOFT") - softBefore;
    }
};

TEST_F(Gifts, TheDoubledGiftIsPaidTwiceAndTheButtonWaitsForTheNextOne) {
    ASSERT_TRUE(Ready());
    const int soft = Balance("SOFT"), hard = Balance("HARD");
    Play("tap GiftButton/Gift/Button\nstep 40\ntap 270 480\nstep 200");
    const data::GameElementData gift = engine::FindObjectOfType<UnlockScreen>()->giftData().value();
    EXPECT_EQ(Paid(gift, soft, hard), gift.value);
    EXPECT_FALSE(Ready()) << "the opening did not start the countdown";

    Play("tap Double it!\nstep 240\ntap Collect reward\nstep 60\ntap Collect\nstep 30");
    EXPECT_EQ(Paid(gift, soft, hard), 2 * gift.value);
    EXPECT_THAT(Play("texts"), HasSubstr("119:"));

    Play("skip 1\nstep 120");
    EXPECT_FALSE(Ready());
    Play("skip 1\nstep 120");
    EXPECT_TRUE(Ready()) << "the end of the countdown did not light the button";
}

TEST_F(Gifts, TheWordUnderTheGiftOpensItToo) {
    Play("tap Free!\nstep 40");
    EXPECT_TRUE(UnlockScreen::screenActive());
}

TEST_F(Gifts, AGiftClosedUnopenedStaysDue) {
    Play("tap GiftButton/Gift/Button\nstep 40\nkey back\nstep 10");
    EXPECT_FALSE(UnlockScreen::screenActive());
    EXPECT_TRUE(Ready());
    EXPECT_THAT(Play("texts"), HasSubstr("Free!"));
}

// A clock put back by less than the two hours of a gift counts the wait from the claim, as ever; one put back further
// was wrong when the gift was taken, and the next gift waits two hours from when the game finds it so, whether it was
// running then or starts. Either way the button waits while a tap would find no gift, and lights up when one would.
TEST_F(Gifts, AClockPutBackAfterAClaimShowsTheWaitThatATapFinds) {
    struct Case {
        double hoursBack;
        bool restart;
        std::string_view countdown;
        double hoursToWait;
    };
    const Case cases[] = {{1, true, "179:", 3}, {24 * 365, true, "119:", 2}, {24 * 365, false, "119:", 2}};
    auto pastTheAdvert = [this](std::string_view script) {
        Play(script);
        while (engine::GameObject::Find("HouseAdvert")) Play("key back\nstep 30");
    };
    for (const auto& [hoursBack, restart, countdown, hoursToWait] : cases) {
        const std::string label = fmt::format("{} hours back{}", hoursBack, restart ? ", then a start" : "");
        ASSERT_TRUE(Ready()) << label;
        Play("tap GiftButton/Gift/Button\nstep 40\ntap 270 480\nstep 200\ntap Just collect\nstep 30");
        pastTheAdvert(fmt::format("skip {}\n{}step 120", -hoursBack, restart ? "restart\nwait-scene Map\n" : ""));
        EXPECT_FALSE(Ready()) << label;
        EXPECT_THAT(Play("texts"), HasSubstr(countdown)) << label;
        PressOn("GiftButton/Gift/Button");
        Play("step 40");
        EXPECT_FALSE(UnlockScreen::screenActive()) << label;

        // Started again meanwhile, the wait still ends when it said.
        pastTheAdvert(fmt::format("skip {}\nrestart\nwait-scene Map\nstep 60", hoursToWait - 0.1));
        EXPECT_FALSE(Ready()) << label;
        pastTheAdvert("skip 0.1\nstep 120");
        ASSERT_TRUE(Ready()) << label;
        Play("tap GiftButton/Gift/Button\nstep 40");
        EXPECT_TRUE(UnlockScreen::screenActive()) << label;
        Play("key back\nstep 10");
    }
}

TEST_F(Gifts, TheNextGiftIsDueItsDelayAfterTheLastClaim) {
    GiftService& gifts = *monetization::Fetch<GiftService>();
    EXPECT_LT(gifts.GetSecondsToNextGift().totalHours(), 0) << "a gift never taken is not due yet";
    ASSERT_TRUE(gifts.GetRandomGift());
    Play("skip 0.5");
    EXPECT_NEAR(gifts.GetSecondsToNextGift().totalHours(), 1.5, 0.01);
    EXPECT_FALSE(gifts.GetRandomGift()) << "a gift was drawn before it was due";
}

}  // namespace
}  // namespace glitzway::screens

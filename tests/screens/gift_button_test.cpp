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

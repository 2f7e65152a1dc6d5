/*
 * Tests the game-facing layer above the bridge: who owns it, when it announces a session, and how
 * it answers requests for adverts and purchases. The fixture spawns one facade and writes its
 * events into a list, which the tests drain between steps. The session start advert covers the
 * screen first, so tests that want something else tap it away before they go on.
 */
#include <gmock/gmock.h>

#include "bridge_fixture.h"
#include "monetization/bridge/ovra_facade.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Facade : public BridgeTest {
protected:
    /// The facade's plain events since the last time.
    Lines TakeHeard() { return std::exchange(_heard, {}); }

    Ref<Ovra> PlaceFacade() {
        PowerOn();
        const Ref<Ovra> facade = Spawn<Ovra>();
        // Takes any arguments and drops them, so one helper fits events of different shapes and
        // only their order is recorded.
        auto hear = [this](const char* name) { return [this, name](auto&&...) { _heard.emplace_back(name); }; };
        facade->OnSessionStartShown += hear("session start shown");
        facade->OnSessionStartHidden += hear("session start hidden");
        facade->OnNewSession += hear("new session");
        facade->OnPurchaseOrRestoreSucceeded += [this](const InAppPurchasableItem& item, bool restoring) {
            // The SDK must know that adverts are off before the game hears of it.
            const Lines calls = TakeCalls();
            // Taking the calls inside the handler shows what had been sent by that moment. It also
            // empties the list, so a later purchase cannot be credited with an earlier
            // purchaseAd().
            const bool told = std::ranges::find(calls, "purchaseAd()") != calls.end();
            _heard.push_back(
                fmt::format("bought {}{}{}", item.id, restoring ? " again" : "", told ? ", adverts off" : ""));
        };
        return facade;
    }

private:
    Lines _heard;
};

TEST_F(Facade, TheFirstOneStartsTheSdkAndStaysWhileLaterOnesGo) {
    const Ref<Ovra> first = PlaceFacade();
    const Ref<Ovra> second = Spawn<Ovra>();
    Step();
    // The reference turns false after one frame because the later facade has been destroyed, while
    // Instance still gives the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(Ovra::Instance(), first);
    EXPECT_TRUE(Manager().NativeOvraStarted());
    EXPECT_EQ(Ovra::InterstitialLocationToString(InterstitialLocation::REPLAY_LEVEL), "replayLevel");
    // A value outside the enumeration gives no name instead of a wrong one.
    EXPECT_FALSE(Ovra::InterstitialLocationToString(InterstitialLocation(11)));
}

TEST_F(Facade, ShowsTheSessionStartWhenTheSdkIsReadyAndSaysWhenItHasClosed) {
    PlaceFacade();
    Step(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("session start shown", "new session"));
    Tap("Keep playing");
    Step(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("session start hidden"));

    int done = 0;
    EXPECT_TRUE(Ovra::Instance()->ShowInterstitial(InterstitialLocation::SCENE_TRANSITIONS, [&] { ++done; }));
    // The callback waits for the advert to close; a successful return only means that it is being
    // shown.
    EXPECT_EQ(done, 0);
    Tap("Keep playing");
    Step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(Facade, AnswersAtOnceWhenNothingCanShow) {
    PlaceFacade();
    Step(2);
    Tap("Keep playing");
    // Makes both kinds of advert unavailable, so each request below has to be answered without
    // showing anything.
    Sdk().unready = {"video", "sceneTransitions"};
    TakeCalls();

    std::vector<bool> watched;
    Ovra::Instance()->ShowRewardedVideo([&](bool result) { watched.push_back(result); });
    int done = 0;
    // The callback runs even though the result is false. A game that continues from its callback
    // is therefore not left waiting.
    EXPECT_FALSE(Ovra::Instance()->ShowInterstitial(InterstitialLocation::SCENE_TRANSITIONS, [&] { ++done; }));
    EXPECT_THAT(watched, ElementsAre(false));
    EXPECT_EQ(done, 1);
    EXPECT_THAT(TakeCalls(), Not(Contains("showAd()")));

    // A video closed with nobody waiting is nobody's business.
    Hub().onRewardedAdDidClosedWithResultEvent(true);
    // The earlier callback was used up by its false answer, so this late true adds nothing to the
    // list.
    EXPECT_THAT(watched, ElementsAre(false));
}

TEST_F(Facade, BuyingTheAdvertsItemTellsTheSdkFirst) {
    PlaceFacade();
    Step(2);
    Tap("Keep playing");
    Step(10);
    TakeHeard();
    Ovra::Instance()->PurchaseItem("NoAds");
    Tap("Buy");
    Step(3);
    Ovra::Instance()->PurchaseItem("coins.1");
    Tap("Buy");
    Step(3);
    // Only the adverts item causes purchaseAd(), and that call is already made when the event
    // arrives.
    EXPECT_THAT(TakeHeard(), ElementsAre("bought NoAds, adverts off", "bought coins.1"));
}

}  // namespace
}  // namespace glitzway::tests

/*
 * Exercises the advert bridge at the level of its manager and hub, below the game's own signals.
 * Each test launches a platform, shows an advert or feeds in callbacks, and then takes the events
 * the bridge sent, comparing the complete list and its order. Taking the events empties the list,
 * so each check covers only what happened since the last one. The recurring themes are that music
 * which was paused resumes, that a request ends once, and that the game's input comes back as it
 * was.
 */
#include <gmock/gmock.h>

#include "bridge_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/java/java.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::ElementsAre;
using testing::IsEmpty;

using BridgedAdverts = BridgeTest;

TEST_F(BridgedAdverts, ACardPausesTheMusicUntilATapOrTheBackKeyClosesIt) {
    Launch();
    for (bool byKey : {false, true}) {
        // Show returns the number that the later shown and closed events carry, here 3.
        EXPECT_EQ(Manager().GetLocationManagerService()->Show("sceneTransitions"), 3);
        Step();
        EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "shown sceneTransitions 3"));

        if (byKey) {
            EXPECT_TRUE(Manager().OnBackPressed());
        } else {
            Tap("From extra to legend!");
        }
        Step();
        EXPECT_THAT(TakeEvents(), ElementsAre("music paused false", "closed sceneTransitions 3"));
        // With no card open the back key is not taken, so the caller can tell that the press is
        // still free to use.
        EXPECT_FALSE(Manager().OnBackPressed());
    }
}

TEST_F(BridgedAdverts, BlockTouchesAlsoOnWhatAppearsLaterAndPutEverythingBackAsItWas) {
    Launch();
    // The two groups start with opposite settings, so putting both back to one fixed state would
    // fail for one of them. The doomed camera is destroyed while the advert is up, and closing
    // must cope with its absence.
    const auto passThrough = Spawn<Canvas>()->gameObject().AddComponent<CanvasGroup>();
    passThrough->SetBlocksRaycasts(false);
    const auto locked = Spawn<Canvas>()->gameObject().AddComponent<CanvasGroup>();
    locked->SetInteractable(false);
    const auto doomed = Spawn<Camera>();

    Manager().GetLocationManagerService()->Show("moreApps");
    Step();
    // These two did not exist when the advert opened, so blocking has to be applied again in later
    // frames.
    const auto lateCanvas = Spawn<Canvas>();
    const auto lateCamera = Spawn<Camera>();
    Destroy(Ref(doomed->gameObject()));
    Step(2);
    EXPECT_FALSE(passThrough->interactable() || locked->blocksRaycasts());
    // The late canvas came without a CanvasGroup. One is added to block it, and must be gone once
    // the advert closes.
    EXPECT_FALSE(lateCanvas->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(lateCamera->eventMask, LayerMask());

    Tap("Keep playing");
    EXPECT_TRUE(passThrough->interactable() && !passThrough->blocksRaycasts());
    EXPECT_TRUE(!locked->interactable() && locked->blocksRaycasts());
    EXPECT_FALSE(lateCanvas->GetComponent<CanvasGroup>());
    EXPECT_EQ(lateCamera->eventMask, LayerMask::Everything());
}

TEST_F(BridgedAdverts, ThatDoNotShowLeaveTheMusicPlaying) {
    Launch();
    const auto locations = Manager().GetLocationManagerService();
    Sdk().unready = {"moreApps"};
    Sdk().failing = {"sceneTransitions", "video"};

    // A location that is not ready is refused with 0 and sends no events, which is why the list
    // below begins with the next location. One that fails while showing is accepted first, and its
    // failure arrives as an event with its number.
    EXPECT_EQ(locations->Show("moreApps"), 0);
    locations->Show("sceneTransitions");
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "music paused false", "not shown sceneTransitions 3"));

    EXPECT_FALSE(Manager().GetRewardedAdsService()->ShowAd());
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "music paused false"));

    // Ready when asked, but gone by the time it is shown.
    Java::calls() += [](const JavaObject&, std::string_view method, JavaArguments) {
        // The change is made from inside the call to show, after the readiness check has passed.
        // Music has been paused by then, so it must be resumed even though Show returns 0.
        if (method == "show") Sdk().unready = {"sessionStart"};
    };
    EXPECT_EQ(locations->Show("sessionStart"), 0);
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "music paused false"));
}

TEST_F(BridgedAdverts, MusicResumesOnlyWhenNobodyWantsItPaused) {
    Launch();
    Hub().PauseGameMusicEventNotification(1, true, "locMgr");
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "a silent advert";
    Hub().PauseGameMusicEventNotification(2, true, "rewardedAds");
    // This sends nothing, because locMgr still wants the pause. Only its own release, two lines
    // further on, lets the music resume.
    Hub().PauseGameMusicEventNotification(2, false, "rewardedAds");
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused true"));
    Hub().PauseGameMusicEventNotification(2, false, "locMgr");
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused false"));
}

TEST_F(BridgedAdverts, AVideoRewardsOnlyAfterItsCountdownEvenWhileTheGameIsPaused) {
    Launch();
    // At a time scale of zero, scaled time stands still, so the countdown has to run on real time.
    Time::SetTimeScale(0);
    // The two durations lie on either side of the countdown's end. Even after it the video stays
    // up until the back key closes it, and the verdict follows the music.
    for (auto [seconds, verdict] : {std::pair{2.8f, "rewarded false"}, {3.2f, "rewarded true"}}) {
        ASSERT_TRUE(Manager().GetRewardedAdsService()->ShowAd());
        StepSeconds(seconds);
        EXPECT_TRUE(Manager().GetRewardedAdsService()->IsAdPlaying());
        Manager().OnBackPressed();
        Step();
        EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "music paused false", verdict));
        EXPECT_FALSE(Manager().GetRewardedAdsService()->IsAdPlaying());
    }
}

TEST_F(BridgedAdverts, AVideoEndsOnceWhenItsVerdictComesAfterItsCloseOrNever) {
    Launch();
    // The close arrives without a verdict, so the music resumes but the reward is left open. The
    // next two callbacks settle it, and must give one verdict between them.
    for (const char* callback : {"OnRewardedAdWillShow", "OnRewardedAdDidClose"}) Hub().Receive(callback);
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused false"));
    Hub().Receive("OnRewardedAdShouldReward");
    Hub().Receive("OnRewardedAdDidCloseWithResult");
    EXPECT_THAT(TakeEvents(), ElementsAre("rewarded true"));

    Hub().Receive("OnRewardedAdWillShow");
    // Here no close callback comes at all. The return from the background has to stand in for it,
    // and within eight steps the video ends unrewarded.
    Hub().HandleAdColonyMissingDidCloseEventWhenComingFromBackgroud(false);
    Step(8);
    EXPECT_THAT(TakeEvents(), ElementsAre("music paused false", "rewarded false"));
}

TEST_F(BridgedAdverts, EveryWayOutOfTheEditorsPanelsEndsTheRequest) {
    Launch(Platform::Editor);
    Manager().GetLocationManagerService()->Show("moreApps");
    Tap("Close moreApps");
    EXPECT_THAT(TakeEvents(),
                ElementsAre("music paused true", "shown moreApps 2", "music paused false", "closed moreApps 2"));

    struct Case {
        Lines taps;
        const char* verdict;
    };
    // Each row is one way through the video panel. Only tapping Should Reward before leaving earns
    // the reward, and a plain Close does not.
    for (const auto& [taps, verdict] : {Case{{"X"}, "rewarded false"},
                                        {{"Close", "X"}, "rewarded false"},
                                        {{"Should Reward", "Close"}, "rewarded true"}}) {
        Manager().GetRewardedAdsService()->ShowAd();
        for (const std::string& tap : taps) Tap(tap);
        EXPECT_THAT(TakeEvents(), ElementsAre("music paused true", "music paused false", verdict));
        EXPECT_FALSE(Manager().GetRewardedAdsService()->IsAdPlaying());
    }
}

TEST_F(BridgedAdverts, OnIosSayThatTheyCouldNotBeShown) {
    Launch(Platform::IOS);
    // The number returned is not 0, so a caller cannot see the failure yet. It comes as an event
    // one step later, and the music is not touched.
    EXPECT_EQ(Manager().GetLocationManagerService()->Show("sceneTransitions"), 100);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("not shown sceneTransitions 100"));
}

}  // namespace
}  // namespace glitzway::tests

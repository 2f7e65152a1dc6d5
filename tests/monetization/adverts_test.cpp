#include "data/settings/settings_state_model.h"
#include "monetization/adverts/i_location_manager.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/monetization_test.h"
#include "monetization/rate_us/rate_us_state_model.h"
#include "monetization/rate_us/rate_us_view.h"
#include "standin/sdk/stand_in_sdk.h"

namespace glitzway::monetization {
namespace {

using data::ApplicationLocation;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Adverts : public MonetizationTest {
protected:
    // The same delegate is added before every request. The expected counts hold only if adding it
    // again does not make it hear a signal twice.
    void RequestInterstitial() {
        Fetch<InterstitialDoneSignal>()->AddListener(noteInterstitial);
        Fetch<RequestInterstitialSignal>()->Dispatch();
    }

    // The listener notes only whether the video was watched. Whether the right amount was paid has
    // to be checked through the balance, so each caller passes an amount that can be told apart.
    void RequestVideo(int tokens) {
        Fetch<RewardedAdResultSignal>()->AddListener(noteVideo);
        Fetch<RequestRewardedAdsSignal>()->Dispatch(data::GameElementData::CreateCurrency("tokens", tokens));
    }

    /// Whether each request since the last call succeeded, once all have had time to end.
    std::vector<bool> TakeAnswers() {
        // These ten steps also count towards any time-out or countdown a test is measuring. The
        // exchange leaves the list empty, so the next call returns only newer answers.
        Play("step 10");
        return std::exchange(answers, {});
    }

    static standin::StandInSdkSettings& Sdk() { return engine::Static<standin::StandInSdk>().settings(); }
    static bool AdvertShows() { return Fetch<ILocationManager>()->IsViewVisible(); }

    std::vector<bool> answers;
    // Both delegates are members because they capture the fixture, and because adding a listener
    // again must hand over the same delegate.
    engine::Delegate<LocationResult> noteInterstitial = [this](const LocationResult& result) {
        answers.push_back(result.success);
    };
    engine::Delegate<bool, data::GameElementData> noteVideo = [this](bool watched, const data::GameElementData&) {
        answers.push_back(watched);
    };
};

TEST_F(Adverts, EachInterstitialRequestEndsInExactlyOneDoneSignal) {
    Start();
    RequestInterstitial();
    RequestInterstitial();
    // The second request is refused at once because the first advert is still up. The first has no
    // answer yet, so there is a single false.
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    // The close of another location must not end the request for the one on screen.
    OvraEventSystem::Instance()->onClosedEvent("moreApps", 0);
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    Play("key Escape");
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));

    // Each pass puts the location on one list only: not ready in the first, failing in the second.
    // The list is cleared at the end so that the troubles do not add up.
    for (std::vector<std::string>* trouble : {&Sdk().unready, &Sdk().failing}) {
        *trouble = {"sceneTransitions"};
        // Two requests in a row show that a failed one does not leave the next without an answer.
        RequestInterstitial();
        RequestInterstitial();
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, false));
        trouble->clear();
    }

    // Once adverts are switched off, a request must still be answered, with false and nothing on
    // screen, or its caller would wait for ever.
    Fetch<data::SettingsStateModel>()->SetNoAds(true);
    RequestInterstitial();
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_FALSE(AdvertShows());
}

TEST_F(Adverts, AVideoPaysItsOwnCallerAndOnlyWhenWatched) {
    Start();
    RequestVideo(1);
    // Thirty steps are too few for the reward, so closing the video here counts as not watched.
    Play("step 30\nkey Escape");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));

    for (std::vector<std::string>* trouble : {&Sdk().unready, &Sdk().failing}) {
        *trouble = {"video"};
        RequestVideo(1);
        EXPECT_THAT(TakeAnswers(), ElementsAre(false));
        trouble->clear();
    }

    // The amounts 1, 10 and 100 show in the balance which requests were paid. While the video for
    // 10 is up, a direct ShowAd resolves at once and the request for 100 is refused, hence false
    // before true.
    RequestVideo(10);
    EXPECT_TRUE(Fetch<IRewardedAds>()->ShowAd().isResolved());
    RequestVideo(100);
    Play("step 240\nkey Escape");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, true));
    // The balance is read after a restart, so the payment must also have been saved. Exactly 10
    // means that neither the early close, the failures nor the refused request paid anything.
    Restart();
    EXPECT_EQ(Balance("tokens"), 10);
}

TEST_F(Adverts, ASessionOpensWithOneFromTheSecondLaunchUntilTheyAreBoughtOff) {
    Start();
    EXPECT_FALSE(AdvertShows());
    Restart();
    EXPECT_TRUE(AdvertShows());
    // After the opening advert is closed, 900 more steps must not bring up another in the same
    // session.
    Play("key Escape\nstep 900");
    EXPECT_FALSE(AdvertShows());

    // The setting is made before the restart, so it has to outlast the session to keep the third
    // launch free of adverts.
    Fetch<data::SettingsStateModel>()->SetNoAds(true);
    Restart();
    EXPECT_FALSE(AdvertShows());
}

TEST_F(Adverts, AHandleWaitsForItsLocationToLoadButNoLongerThanItsTimeOut) {
    Start();
    Sdk().unready = {"moreApps"};
    // The handle gets a time-out of 2 and reports through the same listener as the interstitials.
    const auto open = [this] {
        Fetch<ILocationManager>()->Get(ApplicationLocation::MoreApps())->Open(noteInterstitial, 2);
    };
    open();
    // With the ten steps of TakeAnswers, 110 steps pass without an answer. Another 20 and 10 make
    // 140, by which time the time-out must have answered false.
    Play("step 100");
    EXPECT_THAT(TakeAnswers(), IsEmpty());
    Play("step 20");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));

    open();
    Sdk().unready.clear();
    // Clearing the list only makes the location ready; this event tells the waiting handle so. The
    // 180 steps then run past the time-out, which must not add a false after the true. The answer
    // comes while the advert is still on screen.
    OvraEventSystem::Instance()->onLocationLoadedEvent("moreApps", 3);
    Play("step 180");
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_TRUE(AdvertShows());
}

TEST_F(Adverts, NothingIsLeftWaitingWithoutAnSdkOrWithoutProviders) {
    // The platform has to be chosen before Start. The first pass runs on a desktop, and the second
    // after a restart without providers.
    options.engine.platform = engine::Platform::Desktop;
    Start();
    for (int launch = 0; launch < 2; ++launch) {
        RequestInterstitial();
        RequestVideo(1);
        RequestVideo(1);
        // The app shelf and the rating event give no answer to collect. They are here because they
        // must return normally even with nobody to serve them.
        Fetch<RequestAppShelfSignal>()->Dispatch();
        Fetch<DeltaDNAManagerEvents>()->RateGameImpressionEvent();
        EXPECT_THAT(TakeAnswers(), ElementsAre(false, false, false));
        RestartWithoutProviders();
    }
    EXPECT_EQ(Balance("tokens"), 0);
}

using Publisher = MonetizationTest;

TEST_F(Publisher, ReceivesEveryEventOfTheCatalogueWithAllItsParameters) {
    Start();
    EXPECT_THAT(Log(), HasSubstr("Stand-in analytics: loadingTime {"));
    DeltaDNAManagerEvents& e = *Fetch<DeltaDNAManagerEvents>();
    // The name is the event's heading in the log, the parameter a piece of its JSON as written,
    // and keys the number of its top-level entries. An added or lost parameter therefore fails the
    // count even if nobody checks it by name.
    struct Case {
        std::function<void()> send;
        std::string name;
        std::string parameter;
        std::size_t keys;
    };
    const MissionData run{.missionID = "12"};
    // The last two fields carry a marker word, which the end of the test looks for in the whole
    // log.
    const RealMoneyData paid{199, "USD", "secret", "secret"};
    const Case cases[] = {
        {[&] { e.MissionStartedEvent(run); }, "missionStarted", R"("missionID":"12")", 17},
        {[&] { e.MissionCompletedEvent(run); }, "missionCompleted", R"("deathSegment":null)", 25},
        {[&] { e.MissionFailedEvent(run); }, "missionFailed", R"("rvRevive":"False")", 25},
        {[&] { e.MissionAbandonedEvent(run); }, "missionAbandoned", R"("userScore":1)", 23},
        {[&] { e.LevelUpEvent(run); }, "levelUp", R"("levelUpName":"12")", 17},
        {[&] { e.FameLevelUp("Boy", "2", {}, {}, 5); }, "fameLevelUp", R"("rewardName":"Fame Reward")", 10},
        {[&] { e.TutorialStepStartEvent("a"); }, "tutorialStepStarted", R"("tutorialStep":"a")", 7},
        {[&] { e.TutorialStepCompleteEvent("b"); }, "tutorialStepCompleted", R"("tutorialStep":"b")", 7},
        {[&] { e.TransactionEvent("c", {}, {}, "x"); }, "transaction", R"("productID":"c")", 11},
        {[&] { e.RealMoneyItemTransactionEvenet("d", {}, paid, "x"); }, "transaction", R"("productID":"d")", 14},
        {[&] { e.RealMoneyTransactionEvent("e", {}, paid, "x"); }, "transaction", R"("productID":"e")", 14},
        {[&] { e.RealMoneyCurrencyPackTransactionEvent("f", {}, {}, paid, "x"); }, "transaction", R"("productID":"f")",
         11},
        {[&] { e.RewardCollectedEvent("g", {}, {}, true); }, "rewardCollected", R"("rvDoubleReward":true)", 8},
        {[&] { e.RVWatchedEvent("h"); }, "rvWatched", R"("rvOrigin":"h")", 7},
        {[&] { e.ShopEnteredEvent("1", "i", "Item", "Map"); }, "shopEntered", R"("shopName":"i")", 10},
        {[&] { e.UIInteractionEvent("j", "k"); }, "uiInteraction", R"("UILocation":"k","UIName":"j")", 8},
        {[&] { e.SkillUpgradedEvent(1, 2, "l", "m"); }, "skillUpgraded", R"("newSkillLevel":2)", 10},
        {[&] { e.RateGameImpressionEvent(); }, "rateGameImpression", R"("clientVersion":"1.2.42")", 6},
        {[&] { e.RateGameEvent("RATE"); }, "rateGame", R"("rateStatus":"RATE")", 7},
        {[&] { e.GateReachedButLockedEvent(3); }, "gateLocked", R"("gateID":3)", 7},
        {[&] { e.GateUnlocekdEvent(4); }, "gateUnlocked", R"("gateID":4)", 7},
        {[&] { e.InitialCharacterSelectEvent("n"); }, "initialCharacterSelect", R"("characterChosen":"n")", 6},
        {[&] { e.GameStartedEvent(); }, "gameStarted", R"("platform":1985)", 12},
        {[&] { e.NewPlayeEvent(); }, "newPlayer", R"("birthYear":2000)", 16},
        {[&] { e.ClientDeviceEvent(); }, "clientDevice", R"("browserVersion":2000)", 16},
        {[&] { e.GameEndedEvent(); }, "gameEnded", R"("userXP":0)", 6},
        {[&] { e.ItemActionedEvent("o", "p", "q", "r"); }, "itemActioned", R"("itemID":"p")", 10},
        {[&] { e.AppsFlyerAttributionEvent(); }, "appsFlyerAttribution", R"("afAttrSub5":"testValue")", 22},
        {[&] { e.FacebookLoginEvent(true); }, "facebook", R"("facebookStatus":"True")", 7},
    };
    // Gives HARD a change before any event is sent, so that a balance remembered from the start
    // would not match.
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 7);
    for (const auto& [send, name, parameter, keys] : cases) {
        send();
        const std::string log = Log();
        const std::string heading = "Stand-in analytics: " + name + " ";
        // The last match is the newest entry, which matters because several cases send an event
        // named transaction. The space and brace after the name keep a longer name from matching.
        const std::size_t line = log.rfind(heading + "{");
        // The test must stop here, since adding to npos would wrap round to a small offset and
        // unrelated text would be parsed.
        ASSERT_NE(line, std::string::npos) << name;
        const std::size_t start = line + heading.size();
        const engine::Json received = engine::ParseJson(log.substr(start, log.find('\n', start) - start));
        EXPECT_EQ(received.size(), keys) << name;
        // The balances every event carries are read as it is built.
        if (received.contains("statueBalance")) {
            EXPECT_EQ(received["coinBalance"], Balance("SOFT")) << name;
            EXPECT_EQ(received["statueBalance"], Balance("HARD")) << name;
        }
        // Matching the raw text checks the type as well: "rvRevive" is the text "False", while
        // "rvDoubleReward" is a plain true.
        EXPECT_THAT(log.substr(line), HasSubstr(parameter));
    }
    EXPECT_EQ(Log().find("secret"), std::string::npos);
}

TEST_F(Publisher, AsksForARatingAfterAHappyMomentUntilThePlayerSaysNever) {
    Start();
    // The command is made by hand, so its dependencies are injected from the main context before
    // it runs. The offer counts as made if the prompt's title is among the texts on screen sixty
    // steps later.
    const auto offer = [this] {
        Fetch<IRateUsService>()->LargeSatisfactionPointReached();
        ShowRateUsCommand command;
        app::WiringRoot::Find()->mainContext()->injectionBinder().Inject(command);
        command.Execute();
        return Play("step 60\ntexts").find("Rate us") != std::string::npos;
    };
    ASSERT_TRUE(offer());
    EXPECT_NE(Fetch<RateUsStateModel>()->LastDisplayed(), engine::DateTime());
    Play("tap Later\nstep 60");
    ASSERT_TRUE(offer());
    // The prompt is closed with Later as before, so only the NeverAsk tap can be what stops the
    // next offer.
    Play("tap NeverAsk\ntap Later\nstep 60");
    EXPECT_FALSE(offer());
}

}  // namespace
}  // namespace glitzway::monetization

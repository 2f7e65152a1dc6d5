/*
 * Checks the names, targets and parameters of the analytics events that DeltaDNAManagerEvents
 * builds. Start boots the database, binds a Recorder as both the analytics service and the source
 * of the player's level, and then fetches the events object. A test calls an event method and
 * reads what the Recorder kept, either as one line of text from Sent or as JSON. The Recorder
 * holds just the latest event, so the checks have to follow each call directly.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/economy/currency_state_model.h"
#include "engine/base/text.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/analytics/i_player_level.h"
#include "monetization/analytics/null_analytics_provider.h"
#include "support/database_test.h"

namespace glitzway::monetization {
namespace {

using engine::Json;

// Takes the place of the analytics service and keeps the last event it was given. Both heading and
// parameters are overwritten whole, so a key found in `parameters` belongs to the latest event and
// cannot be left over from an earlier one.
struct Recorder : NullAnalyticsProvider, IPlayerLevel {
    void LogEvent(std::int64_t targets, const std::string& eventName, const Json& sent, bool timed) override {
        heading = fmt::format("{} to {}{}", eventName, targets, timed ? " timed" : "");
        parameters = sent;
    }
    // This is where the `userLevel:9` in the expected texts comes from.
    int IndexOfLastLevelFinish() const override { return 9; }

    std::string heading;
    Json parameters;
};

class EventCatalogue : public tests::DatabaseTest {
protected:
    void Start(engine::Platform platform = engine::Platform::Android) {
        settings.platform = platform;
        Boot();
        // The binding has to be in place before the events object is fetched, or that object would
        // not be given the Recorder. The tests read `sdk` afterwards, so they rely on the events
        // reaching this same object.
        binder().Bind<IAnalyticsService, IPlayerLevel>().ToValue(sdk);
        // Gives the player the balance that the events report as `coinBalance:70`.
        Get<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 70);
        events = Get<DeltaDNAManagerEvents>();
    }

    /// The last event, with its parameters in order and without quotes.
    std::string Sent() const { return sdk.heading + " " + engine::ReplaceAll(sdk.parameters.dump(), "\"", ""); }

    Recorder sdk;
    engine::Injected<DeltaDNAManagerEvents> events;
};

TEST_F(EventCatalogue, EachEndOfARunSendsItsOwnParametersInOrder) {
    Start();
    // The fields are filled by position, and most values differ so that two swapped fields show up
    // in the text. For example, 44 comes out as coinsCollected, 5 as statuesCollected, 2 as
    // levelStarsWon, 3 as revive, 900 as score and 250 as objectiveScore.
    const MissionData run{"Girl", true, "12", "RUN", "NONE", 100,  200, 300, 1,
                          "1.5",  44,   5,    2,     3,      true, 900, 250, "why"};
    // The texts below share these pieces, but the order of keys is part of what is checked. Sent
    // strips the quotes, so a string and a number look alike here; `rvRevive:True` with its
    // capital is a string, while `isTutorial:true` is a JSON boolean.
    const std::string head = "{characterChosen:Girl,clientVersion:1.2.42,coinBalance:70,";
    const std::string objective =
        "levelObjectivePrimary:RUN,levelObjectiveSecondary:NONE,levelObjectiveStarOne:100,levelObjectiveStarThree:300,"
        "levelObjectiveStarTwo:200,";
    const std::string briefing = "isTutorial:true," + objective + "levelStars:1,";

    events->MissionStartedEvent(run);
    EXPECT_EQ(Sent(),
              "missionStarted to 4 " + head + briefing +
                  "missionID:12,missionName:12,statueBalance:0,userLevel:9,userScore:0,userXP:0,baseMultiplier:1.5}");
    events->MissionCompletedEvent(run);
    EXPECT_EQ(Sent(), "missionCompleted to 4 " + head + "coinsCollected:44," + briefing +
                          "levelStarsWon:2,missionID:12,missionName:12,revive:3,objectiveScore:250,rvRevive:True,score:"
                          "900,statueBalance:0,statuesCollected:5,userLevel:9,userScore:0,userXP:0,deathSegment:null,"
                          "baseMultiplier:1.5}");
    // Failed and abandoned runs share this stretch, which adds the termination reason. Around it
    // they differ: an abandoned run has no coinsCollected and no deathSegment, and its userScore
    // is 1 instead of 0.
    const std::string cutShort =
        "missionID:12,missionName:12,revive:3,rvRevive:True,score:900,statueBalance:0,statuesCollected:5,"
        "terminationReason:why,userLevel:9,";
    events->MissionFailedEvent(run);
    EXPECT_EQ(Sent(), "missionFailed to 4 " + head + "coinsCollected:44," + briefing + cutShort +
                          "userScore:0,userXP:0,objectiveScore:250,deathSegment:null,baseMultiplier:1.5}");
    events->MissionAbandonedEvent(run);
    EXPECT_EQ(Sent(), "missionAbandoned to 4 " + head + briefing + cutShort +
                          "userScore:1,userXP:0,objectiveScore:250,baseMultiplier:1.5}");
    // A level-up names the mission under levelUpName and leaves out missionID, isTutorial and
    // levelStars.
    events->LevelUpEvent(run);
    EXPECT_EQ(Sent(), "levelUp to 4 " + head + "coinsCollected:44," + objective +
                          "levelStarsWon:2,levelUpName:12,score:900,statueBalance:0,statuesCollected:5,userLevel:9,"
                          "userScore:0,userXP:0}");
}

TEST_F(EventCatalogue, ProductsAreNestedAndCurrencyKeysBecomeWords) {
    Start();
    events->TransactionEvent("Revive", {1, "Revive", "Life"}, {2, "Edgars"}, "Revive");
    EXPECT_EQ(sdk.parameters["productsReceived"],
              Json::parse(R"({"items": [{"item": {"itemAmount": 1, "itemName": "Revive", "itemType": "Life"}}]})"));
    // The key "Edgars" is sent as the name RAZEZ with the type GRIND. Other keys are translated
    // too, as SOFT becomes COIN in the next event.
    EXPECT_EQ(sdk.parameters["productsSpent"], Json::parse(R"({"virtualCurrencies": [{"virtualCurrency":
        {"virtualCurrencyAmount": 2, "virtualCurrencyName": "RAZEZ", "virtualCurrencyType": "GRIND"}}]})"));

    events->FameLevelUp("Boy", "3", {500, "SOFT"}, {0, ""}, 10);
    const Json products = sdk.parameters["reward"]["rewardProducts"];
    EXPECT_EQ(products["items"][0]["item"]["itemName"], "COIN");
    EXPECT_EQ(products["virtualCurrencies"][0]["virtualCurrency"]["virtualCurrencyName"], "RAZEZ");

    events->RewardCollectedEvent("Gift", std::nullopt, std::nullopt, true);
    // With neither reward given, rewardProducts is still sent, as an empty object.
    EXPECT_EQ(sdk.parameters["reward"], Json::parse(R"({"rewardName": "Gift", "rewardProducts": {}})"));
}

TEST_F(EventCatalogue, AReceiptIsSentUnderThePlatformsKeysAndNeverLogged) {
    for (auto [platform, server, idKey] :
         {std::tuple{engine::Platform::Android, "GOOGLE", "transactionReceiptSignature"},
          {engine::Platform::IOS, "APPLE", "transactionID"}}) {
        // Boots again for each platform, since the platform setting is applied before Boot.
        Start(platform);
        events->RealMoneyTransactionEvent("coins.4", {9, "COIN"}, {1999, "USD", "secret receipt", "secret id"},
                                          "Vault");
        EXPECT_EQ(sdk.parameters["transactionReceipt"], "secret receipt");
        EXPECT_EQ(sdk.parameters["transactionServer"], server);
        EXPECT_EQ(sdk.parameters[idKey], "secret id");
        EXPECT_EQ(sdk.parameters["productsSpent"]["realCurrency"]["realCurrencyAmount"], 1999);
        // Finding the product in the log proves that the event was logged at all. Without this,
        // the check that no part of the receipt or its id appears there could pass on an empty
        // log.
        EXPECT_GT(Logged("coins.4"), 0);
        EXPECT_EQ(Logged("secret"), 0);
    }
}

TEST_F(EventCatalogue, OnlyTheGamesStartIsTimedAndEveryEventGoesToTheOneTarget) {
    Start();
    events->GameStartedEvent();
    EXPECT_THAT(Sent(), ::testing::StartsWith("gameStarted to 4 timed {"));
    events->GameEndedEvent();
    EXPECT_THAT(Sent(), ::testing::StartsWith("gameEnded to 4 {"));
    // The event before it, gameStarted, is the one that may carry this key, so its presence here
    // would mean that parameters leak from one event into the next.
    EXPECT_FALSE(sdk.parameters.contains("androidRegistrationID")) << "a key of the event before";
}

}  // namespace
}  // namespace glitzway::monetization

/*
 * Runs the game against a scripted server on loopback and checks what the sync sends, stores and
 * announces. Answers are queued before the call that needs them and go out in the order of the
 * requests: a login, then a download, then an upload. The fixture earns 7 Tickets at the start, so
 * there is a row to upload and a balance that a bad answer could spoil. Most tests then let the
 * requests end, and look at the sync state, the saves, the log or the requests that reached the
 * server.
 */
#include <functional>

#include <nlohmann/json.hpp>

#include "core/config/framework_config.h"
#include "data/clock/server_time.h"
#include "data/database/connection.h"
#include "data/database/record_checks.h"
#include "data/database/schema.h"
#include "data/economy/currency_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_signals.h"
#include "engine/net/encoding.h"
#include "server/server_test.h"

namespace glitzway::tests {
namespace {

using namespace server;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using enum SyncLoopState;

// The id is 2^53 + 1, which a double can't hold: read as a floating-point number it would come
// back as 9007199254740992, and the addresses checked below would differ.
constexpr const char* kLogin = R"({"playerId":9007199254740993,"token":"login-secret"})";

class ModelSync : public ScriptedServerTest {
protected:
    // The game must have booted before its services can be fetched. The Tickets are added last and
    // not uploaded here, so that later tests can tell from the word "Tickets" in a body whether
    // the row went up.
    void SetUp() override {
        Boot();
        sync = Fetch<ModelSyncService>();
        db = Fetch<data::IGameDB>();
        Fetch<ModelSyncCompletedSignal>()->AddListener([this] { ++completions; });
        Fetch<ConnectionDisconnectedSignal>()->AddListener([this](auto reason) { reasons.push_back(reason); });
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency("Tickets", 7);
    }

    void Settle() { driver().WaitForTheServer("the requests to end"); }

    /// A download on demand, which uploads nothing.
    void Connect(std::string_view download = "{}") {
        // The order matters: the login takes the first answer and the download the second. Both
        // requests are then discarded, so that a following Upload finds its own request at index
        // 0.
        peer.Answer(200, kLogin);
        peer.Answer(200, download);
        sync->ResumeConnectionAfterHold();
        sync->TryConnectToServer();
        Settle();
        TakeRequests();
    }

    /// Answers the body that went up.
    std::string Upload(int status = 200, std::string_view answer = "{}") {
        // If no upload went out, at(0) throws and the test fails there, instead of reading a body
        // that doesn't exist.
        peer.Answer(status, answer);
        sync->SyncData();
        Settle();
        return TakeRequests().at(0).body;
    }

    static void Configure(std::string_view key, util::DataHandle value) {
        core::GetConfiguration("connection")->Set(key, value);
    }

    // Loads the model again before reading it, so that the amount comes from the saves and not
    // from what the model held in memory.
    int StoredTickets() {
        Fetch<data::CurrencyStateModel>()->Load();
        return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("Tickets");
    }

    engine::Injected<ModelSyncService> sync;
    engine::Injected<data::IGameDB> db;
    int completions = 0;
    std::vector<FlowDisconnectReason> reasons;
};

TEST_F(ModelSync, ASwitchLogsInDownloadsEverythingAndUploadsTheRest) {
    // A row may carry its whole record as base64 in "data". The "Plain" row has a "data" that
    // isn't base64, as it contains a space, and must not make the download fail.
    const std::string blob = engine::ToBase64(R"({"id":"Blob","type":"string","value":"unwrapped"})");
    peer.Answer(200, kLogin);
    peer.Answer(200, R"({"lastStateUpdate":"S1","lastConfigUpdate":"2031-01-02T03:04:05Z","maxProgress":9,
        "gameData":{"general_parameter_config":[{"id":"Blob","data":")" +
                         blob + R"("},
                                                {"id":"Plain","value":"kept","data":"no blob"}]},
        "sharedData":{"event_state":null,"level_state":[{"id":3}]},
        "playerData":{"currencyState":{}}})");
    peer.Answer(200, R"({"lastStateUpdate":"S2","maxProgress":9})");
    // Progress 12 is reported before the switch. The download's request still says 0, the
    // download's 9 doesn't lower the 12 that the upload sends, and the upload's own answer brings
    // it down to 9.
    Fetch<data::FirstWinInLevelSignal>()->Dispatch(12);
    std::vector<data::Names> announced;
    // All three signals write into one list, so the check below also covers their order and shows
    // that the empty player data announces nothing.
    Fetch<data::SyncConfigsSignal>()->AddListener([&](const data::Names& names) { announced.push_back(names); });
    Fetch<data::SyncSharedStateSignal>()->AddListener([&](const data::Names& names) { announced.push_back(names); });
    Fetch<data::SyncStatesSignal>()->AddListener([&](const data::Names& names) { announced.push_back(names); });

    sync->SwitchUserAndRestartFlow("0");
    Settle();

    const auto requests = TakeRequests();
    // Login, download and upload. This is an assertion that stops the test, since the lines below
    // index into the list.
    ASSERT_EQ(requests.size(), 3u);
    // The old player's progress is no claim on the new one's; the device's own goes up when it stays.
    EXPECT_EQ(requests[1].target,
              "/players/9007199254740993?lastStateUpdate=2015-01-01T12:00:00Z&lastConfigUpdate="
              "&lastSharedUpdate=2015-01-01T12:00:00Z&maxProgress=0");
    EXPECT_EQ(requests[1].headers.Find("token"), "login-secret");
    // The state's mark has moved on to the download's S1, while the shared mark keeps its starting
    // value because the download named none.
    EXPECT_THAT(requests[2].target,
                HasSubstr("lastStateUpdate=S1&lastSharedUpdate=2015-01-01T12:00:00Z&maxProgress=12"));
    EXPECT_THAT(requests[2].body, HasSubstr("Tickets"));
    EXPECT_EQ(sync->GetMaxProgress(), 9) << "an upload's answer may lower it";

    // A table's name comes once for each of its rows, so two config rows give it twice and the
    // single level row once. The null event_state isn't announced.
    EXPECT_THAT(announced, ElementsAre(data::Names(2, "general_parameter_config"), data::Names{"level_state"}));
    EXPECT_EQ(Fetch<data::GeneralParameterConfigModel>()->GetString("Blob", ""), "unwrapped");
    // The clock follows the download's lastConfigUpdate, not the 2030 time that the clock's own
    // request is answered with. The seconds are left out because the clock runs on.
    EXPECT_THAT(Fetch<data::ServerTime>()->GetAsServerString(), HasSubstr("2031-01-02T03:04"));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Logged("login-secret"));
}

TEST_F(ModelSync, ABadDownloadWritesNothingAndEndsTheSwitchOnHold) {
    // Left open on purpose: alone it is a cut-off answer, and each suffix below closes it. Its
    // empty currency list would wipe out the 7 Tickets if it were written before the rest of the
    // answer had been checked.
    const std::string emptied = R"({"lastStateUpdate":"S1","playerData":{"currencyState":{"currencies":[]}},)";
    const std::string answers[] = {
        "<html>",
        "[]",
        emptied,
        emptied + R"("maxProgress":"many"})",
        emptied + R"("lastConfigUpdate":"never"})",
        emptied + R"("gameData":{"item_config":7}})",
        emptied + R"("listStateData":{"level_state":[{"no":"id"}]}})",
        emptied + R"("gameData":{"general_parameter_config":[{"id":"x","value":{}}]}})",
        emptied + R"("gameData":{"track_segment_config":[{"id":"x","lastLuid":"many"}]}})",
        // A level that lacks its speeds and objective would give a run that never ends.
        emptied + R"("gameData":{"level_config":[{"id":"4","data":")" + engine::ToBase64(R"({"id":"4"})") + R"("}]}})",
        R"({"playerData":{"currencyState":{"currencies":"none"}}})",
    };
    for (const std::string& answer : answers) {
        peer.Answer(200, kLogin);
        peer.Answer(200, answer);
        // Set back for each answer, so that the check for 1 means that this switch reported its
        // end exactly once, even though it failed.
        completions = 0;
        sync->SwitchUserAndRestartFlow("5");
        Settle();
        EXPECT_EQ(sync->syncState(), DisconnectedOnHold) << answer;
        EXPECT_EQ(completions, 1) << answer;
        EXPECT_EQ(StoredTickets(), 7) << answer;
        // The answer's S1 must not be kept either. With it stored, the next download would ask for
        // changes since a state that was never written.
        EXPECT_EQ(db->LoadSyncInfo("lastStateUpdate"), "2015-01-01T12:00:00Z") << answer;
    }
}

TEST_F(ModelSync, ABadLoginStoresNothingAndLogsNoToken) {
    // In turn: a cut-off answer, an id that is no number, a token with a line break, and no token
    // at all. The token travels as a request header, where a line break would end it and start
    // another header.
    for (const char* answer : {R"({"playerId":1,"token":"login-secret)", R"({"playerId":"x","token":"login-secret"})",
                               R"({"playerId":1,"token":"login-secret\r\nHost: x"})", R"({"playerId":1})"}) {
        // One answer is enough, since a refused login is followed by no download. A second one
        // would stay queued and be taken by the next round's login.
        peer.Answer(200, answer);
        sync->SwitchUserAndRestartFlow("5");
        Settle();
        EXPECT_EQ(sync->syncState(), DisconnectedOnHold) << answer;
        // Joined, the two give "5" when the id is still the one switched to and no token has been
        // stored.
        EXPECT_EQ(StoredPlayerId() + db->LoadSyncInfo("token"), "5") << answer;
    }
    EXPECT_FALSE(Logged("login-secret"));
}

TEST_F(ModelSync, TablesThatAreNotTheServersToWriteAreLeftAlone) {
    // The names are a real table without the _config ending, one with that ending but SQL inside
    // it, and two internal tables sent as shared data.
    Connect(R"({"gameData":{"state":[{"id":"currencyState"}],"x; DROP TABLE state; --_config":[{"id":1}]},
                "sharedData":{"state":[{"id":"currencyState"}],"sync_info":[{"id":"token"}]}})");
    // Such tables are skipped and the rest of the download counts, unlike a malformed row, which
    // puts the whole switch on hold.
    EXPECT_EQ(sync->syncState(), Connected);
    EXPECT_EQ(StoredTickets(), 7);
    EXPECT_EQ(db->LoadSyncInfo("token"), "login-secret");
}

// A row that no record could load must be refused before it replaces a good one, also for a table whose model has
// not loaded yet: from the map, that is every table that only a run, a shop or a friend's screen reads.
TEST_F(ModelSync, EveryKindOfRowCanBeCheckedBeforeAnythingHasLoadedIt) {
    data::Connection saves(dataFolder.path() / data::schema::kDatabaseFile, data::Connection::Access::Read);
    std::vector<std::string> names = saves.QueryColumn("SELECT state_id FROM state");
    // An underscore matches any character in LIKE, so it is escaped: without that, a table called
    // "levelstate" would match the pattern for "_state" too.
    std::ranges::copy(saves.QueryColumn("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "(name LIKE '%\\_config' ESCAPE '\\' OR name LIKE '%\\_state' ESCAPE '\\')"),
                      std::back_inserter(names));
    // Guards against a query that finds nothing, with which the loop below would pass without
    // checking a single name.
    ASSERT_GT(names.size(), 20u);
    std::vector<std::string> unknown;
    for (const std::string& name : names) {
        if (!engine::Static<data::RecordChecks>().Knows(name)) unknown.push_back(name);
    }
    EXPECT_THAT(unknown, ElementsAre());
}

TEST_F(ModelSync, RowsGoUpUntilTheServerHasAcceptedThem) {
    Connect();
    // Neither a 400 nor a 200 with an unreadable body counts as accepted, so the Tickets go up
    // again each time. Connect comes in between to take up the flow again after the failure.
    EXPECT_THAT(Upload(400), HasSubstr("Tickets"));
    Connect();
    EXPECT_THAT(Upload(200, "cut of"), HasSubstr("Tickets"));
    Connect();

    // The second upload is asked for, and its row changed, while the first is on its way.
    peer.Answer(200, "{}");
    peer.Answer(200, "{}");
    sync->SyncData();
    // The level is written back as it was, and that alone marks its row for upload. The first body
    // was made before this, so it has no listStateData; the second has the level but no longer the
    // Tickets.
    Fetch<data::LevelStateModel>()->SetLevel(Fetch<data::LevelStateModel>()->GetLevel("1"));
    sync->SyncData();
    Settle();
    const auto requests = TakeRequests();
    EXPECT_THAT(requests.at(0).body, AllOf(HasSubstr("Tickets"), Not(HasSubstr("listStateData"))));
    EXPECT_THAT(requests.at(1).body, HasSubstr(R"({"playerData":{},"listStateData":{"level_state":[{)"));
    // With both rows accepted, an upload still goes out, but with nothing in it.
    EXPECT_EQ(Upload(), R"({"playerData":{}})");

    // This answers a download, as it has neither an id nor a token for a login. Its flag makes
    // rows go up again that the server had already accepted, which the upload at index 1 shows.
    peer.Answer(200, R"({"runFullSync":true})");
    peer.Answer(200, "{}");
    sync->RestartFlow(false);
    Settle();
    EXPECT_THAT(TakeRequests().at(1).body, HasSubstr("Tickets"));
}

TEST_F(ModelSync, ErrorsHoldTheFlowExceptThatAnUnknownPlayerStartsOver) {
    using enum FlowDisconnectReason;
    // Doubled braces are fmt's escape for single ones: error(17, "") gives
    // {"error":{"code":17,"message":""}}.
    auto error = [](int code, std::string_view message) {
        return fmt::format(R"({{"error":{{"code":{},"message":"{}"}}}})", code, message);
    };
    StorePlayerId("5");
    sync->HandleErrorResponse(RequestResult::NotFound, "");
    sync->HandleErrorResponse(RequestResult::OkWithErrorInside, error(17, ""));
    sync->HandleErrorResponse(RequestResult::OkWithErrorInside, error(401, ""));
    sync->HandleErrorResponse(RequestResult::OkWithErrorInside, error(500, "User not found"));
    // One reason for each call, in order. Code 500 with "User not found" counts as an expired
    // token, just as 401 does, so the message matters as well as the code.
    EXPECT_THAT(reasons, ElementsAre(Undefined, ClientUpdateStarted, ExpiredToken, ExpiredToken));
    EXPECT_EQ(sync->syncState(), DisconnectedOnHold);
    EXPECT_EQ(StoredPlayerId(), "5");

    peer.Answer(500, error(500, "User not foundPlayer not found"));
    Connect();
    // Connect has already taken the requests, so the full list is read, handshake included: index
    // 0 is the handshake, 1 the refused request and 2 the new login with id 0.
    EXPECT_EQ(peer.requests().at(2).target, "/players/login?playerId=0&platform=Android");
    EXPECT_EQ(sync->syncState(), Connected);
}

TEST_F(ModelSync, ASilentServerIsGivenUpOnWhileTheGameGoesOn) {
    Configure("syncLoopLength", 1);
    peer.StaySilent();
    const engine::Promise<> connected = sync->TryConnectToServer();
    // At 60 steps a second, a loop length of 1 runs out after about 60 steps: the promise is still
    // pending at 55 and resolved at 65. It resolves without a connection, so that whoever waits
    // for it can go on.
    driver().Step(55);
    EXPECT_TRUE(connected.isPending());
    driver().Step(10);
    EXPECT_TRUE(connected.isResolved());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(sync->syncState(), LoggingIn);
}

TEST_F(ModelSync, TheGameStepsOnAndKeepsItsRowsWhateverTheServerDoes) {
    // The header promises 99 bytes but 5 follow, so the connection ends in the middle of the body.
    const std::string cutOff = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"cut";
    const std::function<void()> faults[] = {
        [&] {
            peer.AnswerHeld(200, kLogin);
            peer.AnswerHeld(200, "{}");
        },
        [&] {
            // Each attempt at the request takes an answer of its own.
            for (int attempt = 0; attempt < 3; ++attempt) peer.AnswerRaw(cutOff);
        },
        [&] {
            for (int attempt = 0; attempt < 3; ++attempt) peer.Answer(503);
        },
        [&] {
            peer.Answer(200, kLogin);
            peer.Answer(200, R"({"playerData":{"currencyState":{"currencies":[)");
        },
    };
    // Must come before the first fault, whose held answers are let go by the steps of the game.
    // Its login and download make up the 2 counted below.
    StepThroughHeldAnswers();
    for (const auto& fault : faults) {
        fault();
        sync->ResumeConnectionAfterHold();
        sync->TryConnectToServer();
        Settle();
        EXPECT_EQ(StoredTickets(), 7);
    }
    EXPECT_EQ(answersHeldThrough, 2);
    EXPECT_EQ(peer.heldTooLong(), 0) << "a step waited on the network";
    Connect();
    EXPECT_THAT(Upload(), HasSubstr("Tickets")) << "nothing was taken as sent";
}

TEST_F(ModelSync, TheContinuousLoopDropsALateAnswerAndThenRecovers) {
    Configure("syncType", "continuous");
    Configure("syncLoopLength", 1);
    // Two failures and a login that comes too late use up the first try; then a login, a download
    // and an upload succeed. With the handshake that makes the 7 requests waited for.
    for (auto [status, body] : {std::pair{500, ""},
                                {500, ""},
                                {200, R"({"playerId":1,"token":"late"})"},
                                {200, kLogin},
                                {200, "{}"},
                                {200, "{}"}}) {
        peer.Answer(status, body);
    }
    sync->TryConnectToServer();
    driver().WaitUntil([&] { return peer.requests().size() == 7; }, "the first upload");

    const auto requests = TakeRequests();
    // TakeRequests leaves out the handshake, so index 3 is the fourth answer's request. Its id of
    // 0 shows that player 1 from the late answer wasn't stored.
    EXPECT_EQ(requests[3].target, "/players/login?playerId=0&platform=Android");
    EXPECT_THAT(requests[5].body, HasSubstr("Tickets"));
}

TEST_F(ModelSync, AnAnswerAboutThePlayerBeforeASwitchIsDropped) {
    // Player 1's login is answered in process and never reaches the scripted server, so the 400 is
    // left for player 2.
    Mount(peer.Url("/players/login?playerId=1"), {.body = R"({"playerId":1,"token":"first"})"});
    peer.Answer(400);
    sync->SwitchUserAndRestartFlow("1");
    // No step of the game lies between the two switches, so the first login's answer is handled
    // when player 2 is already current. Had it been used, a download for player 1 would have
    // reached the server as a second request.
    sync->SwitchUserAndRestartFlow("2");
    Settle();
    EXPECT_EQ(StoredPlayerId(), "2");
    EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST(ServerTableName, IsTheTablesNameInWords) {
    // The ending is dropped and each remaining word gets a capital. "_config" leaves no word at
    // all, which is refused with an exception.
    EXPECT_EQ(AdjustTableToServerTableName("track_segment_config"), "TrackSegment");
    EXPECT_THROW(AdjustTableToServerTableName("_config"), std::invalid_argument);
}

}  // namespace
}  // namespace glitzway::tests

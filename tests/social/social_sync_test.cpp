/*
 * Checks how a social login, its player switch, and friends' requests and scores travel between
 * the game and a server. The loopback tests run against a server process; where two devices take
 * part, the first is played to its end in its own data folder before the fixture's own game
 * starts. ConnectToNetwork hands over a login, and the server's answer either names another
 * player, which leads to a switch and a download, or the same player, which completes the login
 * with a signal. One test questions the server class directly, without a game. The last ones queue
 * chosen answers and inspect the stored state, the requests sent and the log.
 */
#include "social/friends/social_sync.h"

#include <nlohmann/json.hpp>

#include "core/config/framework_config.h"
#include "data/database/i_game_db.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "runner/progress/player_state_model.h"
#include "screens/config/title_config_model.h"
#include "server/server_test.h"
#include "social/requests/requests_manager.h"
#include "standin/server/game_server.h"
#include "support/server_process.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::tests {
namespace {

using namespace social;
using data::SocialNetwork;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Both devices use this same login, which is what makes the server treat them as one player. The
// user id comes back as the Facebook id, and the token's text is what the log checks search for.
const server::SocialConnectData kLogin{.network = SocialNetwork::Facebook,
                                       .email = "riley@demo.invalid",
                                       .photoUrl = "http://pictures.invalid/riley.svg",
                                       .userName = "Riley Demo",
                                       .userId = "demo-riley",
                                       .userToken = "access-secret",
                                       .initiatedByUser = true};

// All three conditions are needed. The id is stored before the new rows arrive, so a wait for the
// id alone could end on the old player's data. Nothing is compared with an earlier id: on a device
// that already has one, the loop's state and the running transfers are what hold the wait back.
bool Switched() {
    return server::StoredPlayerId() != server::kNewPlayerId &&
           Fetch<server::ModelSyncService>()->syncState() == server::SyncLoopState::Connected &&
           !engine::Static<engine::Web>().hasSocketTransfers();
}

// Loads the model again before reading, so the amount is not one held from before a switch.
int Coins() {
    Fetch<data::CurrencyStateModel>()->Load();
    return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT");
}

// Gives each test a server process of its own with an empty folder, so player ids start afresh and
// tests do not see each other's players.
class SocialOverLoopback : public GameTest {
protected:
    // The members are built before this body runs, so the server's address is known before the
    // game starts.
    SocialOverLoopback() { options.server = process.url; }

    /// Plays `play` on a second device, with its own data folder and the same server, from its map until it quits.
    template <class Play>
    void OnAnotherDevice(const std::filesystem::path& dataFolder, Play play) {
        // The copy keeps the server's address; only the data folder differs.
        app::Options other = options;
        other.engine.dataFolder = dataFolder;
        std::ostringstream output;
        // The driver lives for this call only. Fetch takes no device, so inside `play` it reaches
        // the services of this one, and the tests start the fixture's own game only after the
        // call.
        drive::Driver device(other, output);
        device.WaitUntil([] { return engine::Scenes::activeName() == "Map"; }, "the map");
        play(device);
        device.Quit();
    }

    /// Makes the login's player on another device, with 4321 coins, and answers its id. `there` runs on that device.
    std::string LogInWith4321Coins(const std::filesystem::path& dataFolder, const std::function<void()>& there = {}) {
        std::string player;
        OnAnotherDevice(dataFolder, [&](drive::Driver& device) {
            // The call adds, so it gets the difference: with 100 coins, 4221 more are added. This
            // happens before the login, so that the player made by it owns the 4321.
            Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 4321 - Coins());
            Fetch<SocialSync>()->ConnectToNetwork(kLogin);
            device.WaitUntil(Switched, "the switch to a new player");
            // Read while the device still runs, as the id belongs to its data. `there` runs after
            // the switch and so sees the new player's state.
            player = server::StoredPlayerId();
            if (there) there();
        });
        return player;
    }

    // Has to stay above the process, which is constructed with its path. Destruction goes the
    // other way round, so the process ends before its folder is removed.
    TempFolder serverFolder;
    ServerProcess process{serverFolder.path()};
};

TEST_F(SocialOverLoopback, ASecondDeviceWithTheSameLoginBecomesTheSamePlayer) {
    TempFolder firstFolder;
    const std::string firstPlayer = LogInWith4321Coins(firstFolder.path(), [] {
        EXPECT_EQ(Fetch<data::SocialStateModel>()->GetFacebookId(), "demo-riley");
        EXPECT_EQ(Fetch<data::RelationshipStateModel>()->GetFriendCount(), 4);
    });
    // Read from the file because that device has already quit.
    EXPECT_THAT(engine::ReadFile(firstFolder.path() / "glitzway.log").value_or(""), Not(HasSubstr("access-secret")));

    Play("wait-scene Map");
    // Makes sure that the 4321 found later came with the switch and were not there before.
    EXPECT_NE(Coins(), 4321);
    std::vector<std::string> switches;
    Fetch<SocialSyncCompletedSignal>()->AddListener([&] { switches.push_back("completed"); });
    Fetch<SocialSync>()->ConnectToNetwork(kLogin);
    driver().WaitUntil(Switched, "the switch to the first device's player");
    EXPECT_EQ(server::StoredPlayerId(), firstPlayer);
    EXPECT_EQ(Coins(), 4321);
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->HasItem("social.login")) << "earned at the first device's login";
    EXPECT_EQ(Fetch<data::SocialStateModel>()->GetFacebookId(), "demo-riley") << "as the server keeps it";
    EXPECT_TRUE(switches.empty()) << "a switch is no completion";

    // The same login again is known already, and asks the server nothing.
    Fetch<data::SocialStateModel>()->SetFacebookId("demo-riley");
    Fetch<SocialSync>()->ConnectToNetwork(kLogin);
    Play("step 2");
    // Still the same listener: the switch added nothing to the list, and the login already known
    // adds the one completion.
    EXPECT_THAT(switches, ElementsAre("completed"));
    EXPECT_FALSE(engine::Contains(Log(), "access-secret"));
}

TEST_F(SocialOverLoopback, AStartFinishesASwitchThatAKillCutShort) {
    TempFolder firstFolder;
    const std::string firstPlayer = LogInWith4321Coins(firstFolder.path());

    // What a kill leaves between the start of a switch and its download: the new id, the old rows.
    Play("wait-scene Map");
    // The flag tells the next start that a switch is unfinished. Without it the new id would stand
    // beside the old player's rows with nothing to show for it.
    util::ZefoPlayerPrefs::SetValue("SwitchPlayerInProgress", true);
    server::StorePlayerId(firstPlayer);
    // Confirms the half-done state: the id is the new one already, the coins are still the old
    // ones.
    ASSERT_NE(Coins(), 4321);
    Play("restart\nwait-scene Map");
    driver().WaitUntil(Switched, "the switch to finish");
    EXPECT_EQ(Coins(), 4321);
    // The database keeps a player id of its own beside the stored one, and both have to name the
    // same player once the switch is over.
    EXPECT_EQ(Fetch<data::IGameDB>()->LoadSyncInfo("playerId"), firstPlayer);
    EXPECT_FALSE(server::ModelSyncService::IsSwitchingPlayer());
}

TEST_F(SocialOverLoopback, ARequestReachesItsReceiverWithItsNextDownload) {
    TempFolder senderFolder;
    std::string requestId;
    OnAnotherDevice(senderFolder.path(), [&](drive::Driver& device) {
        Fetch<server::ModelSyncService>()->SwitchUserAndRestartFlow("0");
        device.WaitUntil(Switched, "the first player's login");
        // An unused server gives out ids from 1, so the sender is 1 and the receiver will be 2. A
        // failed assertion here leaves only the lambda, and the test itself goes on.
        ASSERT_EQ(server::StoredPlayerId(), "1");
        // The server's next player is the receiver.
        EXPECT_EQ(Fetch<RequestsManager>()->SendRequest({"2"}, RequestType::gift), 1);
        // Kept outside the lambda, to recognise the same request on the receiver's side.
        requestId = Fetch<RequestStateModel>()->GetAllSharedState().at(0).id;
        // The device uploads at a player switch only, even one to itself.
        Fetch<server::ModelSyncService>()->SwitchUserAndRestartFlow("1");
        device.WaitUntil(Switched, "the upload");
        // The device quits right after this, so the upload has to reach the server first.
        device.WaitForTheServer("the upload");
    });

    std::vector<std::string> announced;
    Play("wait-scene Map");
    Fetch<server::ModelSyncService>()->SwitchUserAndRestartFlow("0");
    Fetch<RequestReceivedSignal>()->AddListener([&](const std::vector<RequestStateData>& requests) {
        for (const auto& request : requests) announced.push_back(request.sender + " " + request.id);
    });
    driver().WaitUntil([] { return Fetch<RequestStateModel>()->NewRequestsCount() == 1; }, "the gift");
    EXPECT_EQ(server::StoredPlayerId(), "2");
    EXPECT_EQ(Fetch<RequestStateModel>()->GetSender(requestId), "1");
    // Asks only that the gift was announced at some point, as further downloads may announce it
    // again. The stored rows are stricter: there must be exactly one.
    EXPECT_THAT(announced, ::testing::Contains("1 " + requestId));
    EXPECT_EQ(Fetch<RequestStateModel>()->GetAllSharedState().size(), 1u) << "once, whatever the downloads";
}

/// The best score on the player's own line of the friends' panel, as the drive tool's texts show it.
std::string PlayersBest(const std::string& texts) {
    const std::vector<std::string> lines = engine::Split(texts, "\n");
    // The name has to fill its line, two leading spaces included, and the score is taken from the
    // line after it: "  You" followed by "  8,672" gives "8,672". If either line is missing the
    // answer is empty. The end is tested first, since it must not be stepped past.
    const auto you = std::ranges::find(lines, "  You");
    return you == lines.end() || you + 1 == lines.end() ? "" : std::string(engine::Trim(*(you + 1)));
}

TEST_F(SocialOverLoopback, FriendsRanksTheNewPlayerAtTheirOwnBestAsSoonAsTheSwitchIsOver) {
    TempFolder otherFolder;
    OnAnotherDevice(otherFolder.path(), [&](drive::Driver& device) {
        // Reported before the login, so the new player is uploaded with this as their best.
        Fetch<data::ProgressStateModel>()->ReportScore(8672, false);
        Fetch<SocialSync>()->ConnectToNetwork(kLogin);
        device.WaitUntil(Switched, "the new player's login");
        device.WaitForTheServer("the upload");
    });

    Play("wait-scene Map");
    // Deliberately higher than 8672. After the switch the account's lower score has to replace it,
    // so taking the larger of the two would fail.
    Fetch<data::ProgressStateModel>()->ReportScore(14093, false);
    Play("campaign 0\nstep 60\ntap Friends\nwait-text Log in");
    Fetch<SocialSync>()->ConnectToNetwork(kLogin);
    driver().WaitUntil(Switched, "the switch");
    EXPECT_EQ(PlayersBest(Play("step 2\ntexts")), "8,672") << "on the panel that stayed open";
    // Reopening builds the panel's view again, which covers the case that only the open panel was
    // refreshed.
    EXPECT_EQ(PlayersBest(Play("key back\nstep 60\ntap Friends\nstep 60\ntexts")), "8,672");
}

TEST_F(SocialOverLoopback, TheMapShowsTheNewPlayersFameAsSoonAsTheSwitchIsOver) {
    TempFolder otherFolder;
    OnAnotherDevice(otherFolder.path(), [&](drive::Driver& device) {
        Fetch<SocialSync>()->ConnectToNetwork(kLogin);
        device.WaitUntil(Switched, "the new player's login");
        device.WaitForTheServer("the upload");
    });

    // Gives this device progress that the other lacks, so that the two players differ in fame.
    Play("campaign 2\nstep 60");
    const auto& titles = *Fetch<screens::TitleConfigModel>();
    const int oldLevel = Fetch<runner::PlayerStateModel>()->fameLevel();
    ASSERT_THAT(Play("texts"), HasSubstr(titles.GetTitle(oldLevel)));
    Fetch<SocialSync>()->ConnectToNetwork(kLogin);
    driver().WaitUntil(Switched, "the switch");
    const int newLevel = Fetch<runner::PlayerStateModel>()->fameLevel();
    // With equal levels the old and the new title would be the same text, and the checks below
    // could not tell them apart.
    ASSERT_NE(newLevel, oldLevel);
    const std::string texts = Play("step 2\ntexts");
    EXPECT_THAT(texts, HasSubstr(titles.GetTitle(newLevel)));
    EXPECT_THAT(texts, Not(HasSubstr(titles.GetTitle(oldLevel))));
}

TEST_F(SocialOverLoopback, FriendsScoresComeOncePerIntervalForEachLevel) {
    Play("wait-scene Map");
    Fetch<SocialSync>()->ConnectToNetwork(kLogin);
    driver().WaitUntil(Switched, "the switch");
    std::vector<std::set<std::string>> updates;
    // Each update adds one entry, so the length of the list tells how many score answers were
    // taken in.
    Fetch<data::RelationshipsScoresUpdateSignal>()->AddListener([&](const auto& ids) { updates.push_back(ids); });

    const auto sync = Fetch<SocialSync>();
    sync->RefreshRelationsScores("2");
    driver().WaitUntil([&] { return !updates.empty(); }, "the scores");
    const auto scores = Fetch<data::RelationshipScoreStateModel>()->GetScores("2");
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->size(), 3u) << "three friends have reached level 2";

    sync->RefreshRelationsScores("2");
    Play("step 60");
    // The second call for the same level brings no update, even after 60 steps.
    EXPECT_EQ(updates.size(), 1u) << "within the interval";
    // Moves the clock just past the hour, after which the same call fetches again.
    Play("skip 1.1\nstep 60");
    sync->RefreshRelationsScores("2");
    driver().WaitUntil([&] { return updates.size() == 2; }, "the scores after an hour");
}

TEST(StandInSocialPaths, AnAccountBelongsToThePlayerWhoFirstCameWithIt) {
    TempFolder folder;
    // The clock is a callback with a fixed date, so the answers do not depend on the day of the
    // run.
    standin::GameServer server(folder.path(), [] { return engine::DateTime(2030, 1, 1); });
    // Without a body argument the request carries none at all, which differs from the blank body
    // that some calls pass. An empty token stands for a caller who has not logged in.
    auto ask = [&](std::string path, std::optional<std::string> body = {}, std::string token = "") {
        return server.Answer({.url = "http://host/" + path, .body = body, .headers = {{"token", token}}});
    };
    auto playerOf = [](const engine::HttpResponse& answer) {
        return engine::ParseJson(answer.body).at("playerId").get<std::string>();
    };
    // The first login makes player 1, whose token opens the paths under players/1 below.
    const engine::Json login = engine::ParseJson(ask("players/login?playerId=0", " ").body);
    const std::string token = login.at("token").get<std::string>();

    // A guest's new account makes a player; a player's new account is tied to them; a known one answers its owner.
    EXPECT_EQ(playerOf(ask("players/0/socialstate?type=Facebook&id=fb-1&socialToken=t", "FirstTimeConnect")), "2");
    EXPECT_EQ(playerOf(ask("players/1/socialstate?type=PlayServices&id=gp-1&socialToken=", {}, token)), "1");
    const engine::HttpResponse known =
        ask("players/1/socialstate?type=Facebook&id=fb-1&playerImage=http:%2F%2Fp", {}, token);
    // Player 1 asks with an account that the guest's call tied to player 2, so the owner is named
    // and the account does not change hands.
    EXPECT_EQ(playerOf(known), "2");
    // The picture's address was sent with its slashes escaped as %2F and comes back decoded.
    EXPECT_THAT(known.body, HasSubstr(R"("profileImage":{"id":"profile","assetType":0,"value":"http://p"})"));
    EXPECT_EQ(ask("players/1/socialstate?type=Facebook&id=fb-9").status, 401) << "another player's path needs a token";
    EXPECT_EQ(ask("players/0/socialstate?type=Myspace&id=m").status, 400);

    EXPECT_EQ(ask("players/0/realtionshipsScore/2").body, "[]");
    EXPECT_THAT(ask("players/1/realtionshipsScore/2", {}, token).body, HasSubstr(R"({"id":"2","scores":[{"playerId")"));
    // Comes before the download, whose list then holds the four relationships.
    EXPECT_EQ(ask("players/1/refreshRelationships", " ", token).status, 200);
    const engine::Json download = engine::ParseJson(ask("players/1", {}, token).body);
    EXPECT_EQ(download.at("listStateData").at("relationship_state").size(), 4u);
    EXPECT_EQ(ask("pictures/friends/ava.svg").status, 200);
    EXPECT_EQ(ask("pictures/friends/nobody.svg").status, 404);
}

/// The flows against answers that the stand-in never gives.
class SocialAnswers : public ScriptedServerTest {
protected:
    void SetUp() override {
        Boot();
        // Counts completions for the tests of this class; a test that needs a fresh count resets
        // it.
        Fetch<SocialSyncCompletedSignal>()->AddListener([this] { ++completions; });
    }

    void Settle() { driver().WaitForTheServer("the requests to end"); }

    int completions = 0;
};

TEST_F(SocialAnswers, OnlyASoundAnswerAboutThisPlayerCompletesTheLogin) {
    // The sync is idle, so each login first waits for it in vain.
    struct Case {
        int status;
        std::string body;
        int completions;
        bool stateWritten;
    };
    // A missing or empty socialState still completes the login but writes nothing. A 404, a body
    // that is not JSON and an answer without a playerId complete nothing, and in the last case the
    // name it carries is not stored either.
    const Case cases[] = {{200, R"({"playerId":"0"})", 1, false},
                          {200, R"({"playerId":"0","socialState":{}})", 1, false},
                          {200, R"({"playerId":"0","socialState":{"playerName":"Kit"}})", 1, true},
                          {404, R"({"playerId":"0"})", 0, false},
                          {200, "<html>", 0, false},
                          {200, R"({"socialState":{"playerName":"Kit"}})", 0, false}};
    for (const Case& test : cases) {
        // Clears the state and announces it before each case. Otherwise the name Kit written by
        // the third case would still be there for the later ones, which expect that nothing is
        // written.
        Fetch<data::IGameDB>()->UpdateState("socialState", "{}");
        Fetch<data::SyncStatesSignal>()->Dispatch({"socialState"});
        completions = 0;
        peer.Answer(test.status, test.body);
        Fetch<SocialSync>()->ConnectToNetwork(kLogin);
        // Long enough for the vain wait for the idle sync to run out; only then is the request
        // sent, and Settle waits for its end.
        Play("step 400");
        Settle();
        EXPECT_EQ(completions, test.completions) << test.body;
        EXPECT_EQ(Fetch<data::SocialStateModel>()->GetPlayerName() == "Kit", test.stateWritten) << test.body;
        EXPECT_EQ(server::StoredPlayerId(), "0") << test.body;
        EXPECT_FALSE(Fetch<data::InventoryStateModel>()->HasItem("social.login"))
            << "only a login that the server gives a player earns its reward: " << test.body;
    }
    // Collects the requests of all the cases; the checks look at the first, which was made before
    // any account was known.
    const auto requests = TakeRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].method, "POST") << "the first login of a network";
    EXPECT_EQ(requests[0].body, "FirstTimeConnect");
    EXPECT_THAT(requests[0].target, HasSubstr("/players/0/socialstate?type=Facebook&id=demo-riley&socialToken="));
    EXPECT_FALSE(Logged("access-secret"));
}

TEST_F(SocialAnswers, AConfiguredIdStandsInForTheNetworksOwn) {
    auto configure = [](std::string_view key, util::DataHandle value) {
        core::GetConfiguration("connection")->Set(key, value);
    };
    // Set before Init, so that it is in place when the sync is set up.
    configure("fakeGameCenterId", "123");
    Fetch<SocialSync>()->Init();
    // One queued answer for each of the two logins.
    peer.Answer(200, R"({"playerId":"0"})");
    peer.Answer(200, R"({"playerId":"0"})");
    Fetch<SocialSync>()->ConnectToNetwork({.network = SocialNetwork::GameCenter, .userId = "abc"});
    Fetch<SocialSync>()->ConnectToNetwork({.network = SocialNetwork::PlayServices, .userId = "abc"});
    Play("step 400");
    Settle();
    const auto requests = TakeRequests();
    ASSERT_EQ(requests.size(), 2u);
    // The configured id replaces "abc" for Game Center only. Play Services has no such setting
    // here and keeps the id that it was given.
    EXPECT_THAT(requests[0].target, HasSubstr("type=GameCenter&id=123&"));
    EXPECT_THAT(requests[1].target, HasSubstr("type=PlayServices&id=abc&"));
}

TEST_F(SocialAnswers, AScoreAnswerThatIsNoListKeepsTheStoredRows) {
    const auto sync = Fetch<SocialSync>();
    // The first body is sound and stores a score of 50. The others are an object in place of a
    // list, a list whose second entry has no id, and an empty list. In the third body the entry
    // for level 4 is well formed but has no scores; had it been applied by itself, the 50 would be
    // gone, so one bad entry rejects the whole answer.
    for (const std::string body : {R"([{"id":"4","scores":[{"playerId":"7","score":50}]}])", R"({"id":"4"})",
                                   R"([{"id":"4","scores":[]},{"scores":[]}])", "[]"}) {
        peer.Answer(200, body);
        // The key marks level 4 as asked for recently. Left in place, it would keep the next round
        // from sending a request.
        engine::Preferences::DeleteKey("rslt_4");
        sync->RefreshRelationsScores("4");
        Settle();
    }
    EXPECT_EQ(Fetch<data::RelationshipScoreStateModel>()->GetScores("4")->at(0).score, 50);
    // The key was deleted before the last round, so it was set again even though that answer
    // brought no rows.
    EXPECT_TRUE(engine::Preferences::HasKey("rslt_4"));
    EXPECT_TRUE(Logged("relationships scores response bad format A"));
}

}  // namespace
}  // namespace glitzway::tests

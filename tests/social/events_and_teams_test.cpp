
/*
 * Runs the game's event, team and developer-suite code against a server and checks both the
 * answers and the state left on the device. OverLoopback logs a new player in to a server process
 * before each test, while EventsAndTeams scripts the answers itself to send bad ones. Await turns
 * a promise into a plain value or an exception, so the tests read in order although the calls
 * finish later. The live event tests move the game's clock forward, and the last test checks a
 * message's bytes without a game.
 */
#include "app/contexts/wiring_root.h"
#include "core/kernel/game_application.h"
#include "data/clock/server_time.h"
#include "data/profile/social_state_model.h"
#include "server/server_test.h"
#include "social/events/event_system_service.h"
#include "social/events/events_test_suite.h"
#include "social/game_services/social_test_suite.h"
#include "social/realtime/match_messages.h"
#include "social/realtime/realtime_service.h"
#include "social/requests/requests_test_suite.h"
#include "social/teams/team_state_model.h"
#include "social/teams/team_sync_service.h"
#include "social/teams/teams_test_suite.h"
#include "support/server_process.h"

namespace glitzway::tests {
namespace {

using namespace social;
using ::testing::ElementsAre;

const std::string kEvent = "opening_night";

/// Throws, with the promise's message, when it is rejected.
template <class T>
T Await(drive::Driver& driver, engine::Promise<T> promise) {
    // Both outcomes are caught in locals, which the callbacks hold by reference, so the promise
    // has to settle before the function returns. A value that came is returned as a copy;
    // otherwise the rejection's message becomes a runtime_error.
    std::optional<T> value;
    std::string failure;
    promise.Then([&](const T& result) { value = result; }).Catch([&](const std::string& why) { failure = why; });
    driver.WaitUntil([&] { return !promise.isPending(); }, "the promise");
    return value ? *value : throw std::runtime_error(failure);
}

// The members are made before SetUp runs, so the server's address is known when the game starts.
// The folder is declared before the process that uses it and so outlives it.
class OverLoopback : public GameTest {
protected:
    void SetUp() override {
        // Set before the first Play, so that the game starts with this server.
        options.server = process.url;
        Play("wait-scene Map");
        // An accented letter, spaces and an ampersand: the name comes back unharmed from a
        // leaderboard only if it is encoded properly on the way.
        Fetch<data::SocialStateModel>()->SetPlayerName("Zoé & Co");
        Fetch<server::ModelSyncService>()->SwitchUserAndRestartFlow("0");
        // A creation date in the sync info is the sign that the login was answered and stored.
        // Tests that need a player's id on the server can start from here.
        driver().WaitUntil([] { return !Fetch<data::IGameDB>()->LoadSyncInfo("createdDate").empty(); }, "the login");
    }

    TempFolder serverFolder;
    ServerProcess process{serverFolder.path()};
};

TEST_F(OverLoopback, APlayerJoinsAnEventAndClimbsItsLeaderboard) {
    const auto events = Fetch<EventSystemService>();
    EXPECT_EQ(events->CheckEventState(), EventDispatch::showAvailable);
    // Rank -1 stands for a player who is not on the leaderboard; the request itself succeeds.
    EXPECT_EQ(Await(driver(), events->GetTopLeaderboard(kEvent)).rank, -1);

    EXPECT_EQ(Await(driver(), events->RegisterToEvent(kEvent)).bucket, 1);
    EXPECT_EQ(events->CheckEventState(), EventDispatch::showCurrent);
    events->UpdateEventScore(kEvent, 16000);
    events->UpdateEventScore(kEvent, 10);
    EXPECT_EQ(Await(driver(), events->GetRankAndNeighbours(kEvent)).rank, 2);

    const EventLeaderboardData top = Await(driver(), events->GetTopLeaderboard(kEvent));
    EXPECT_EQ(top.rank, 2);
    // The list counts from 0 and ranks from 1, so rank 2 is found at index 1.
    EXPECT_EQ(top.leaderboardData.value().at(1).playerName, "Zoé & Co");
}

TEST_F(OverLoopback, APlayerFindsATeamJoinsItAndAddsToItsScore) {
    const auto teams = Fetch<ITeamSyncService>();
    std::vector<int> scores;
    Fetch<TeamScoreUpdatedSignal>()->AddListener([&](int score) { scores.push_back(score); });
    // Without a team the promise is rejected by the time the call returns, so there is nothing to
    // await.
    EXPECT_TRUE(teams->UpdateTeamScore(5).isRejected());

    // Part of a name is enough for the search. The score found here is the base for the sums
    // below, so the test does not depend on what the team starts with.
    const TeamData found = Await(driver(), teams->GetTeamsByName("Stunt D")).at(0);
    Await(driver(), teams->JoinTeam(found.id));
    EXPECT_EQ(Fetch<TeamStateModel>()->GetTeamName(), "Stunt Doubles");

    EXPECT_EQ(Await(driver(), teams->UpdateTeamScore(20000)), found.score + 20000);
    EXPECT_EQ(Await(driver(), teams->GetTeamData(found.id)).score, found.score + 20000);
    // The total was announced twice, once for the score added and once for the team's data read
    // afterwards, with the same value both times.
    EXPECT_THAT(scores, ElementsAre(found.score + 20000, found.score + 20000));
    EXPECT_EQ(Await(driver(), teams->GetTopTeams(true)).at(0).id, found.id);
    // This is the player's own share of 20000, without the score that the team had before.
    EXPECT_EQ(Await(driver(), teams->GetTeamTopPlayers()).at(0).score, 20000);
    EXPECT_THAT(Await(driver(), teams->RefreshTopIds()).topPlayers, ElementsAre(server::StoredPlayerId()));

    // Goes to the connection handler directly and passes no callback, so there is no promise to
    // await. The driver waits for the server to go quiet instead, and the search then shows
    // whether the team was made.
    Fetch<core::IRoutineRunner>()->StartCoroutine(Fetch<TeamSyncConnectionHandler>()->SendRequest(
        TeamSyncConnectionHandler::TeamRequestType::AddTeam, nullptr, {.teamData = {.teamInfo = {.name = "Équipe"}}}));
    driver().WaitForTheServer("the new team");
    EXPECT_EQ(Await(driver(), teams->GetTeamsByName("É")).size(), 1u);
}

/// A suite as the developer panel makes it.
template <class Suite>
std::shared_ptr<Suite> MakeSuite() {
    // The game must be running, since the dependencies come from its context. Tests are listed as
    // things stand when the suite is made: after the player's name is cleared, a new suite is
    // needed to see the difference.
    auto suite = std::make_shared<Suite>();
    app::WiringRoot::Find()->gameContext()->injectionBinder().Inject(*suite);
    return suite;
}

std::vector<std::string> Descriptions(const presentation::TestSuite& suite) {
    std::vector<std::string> descriptions;
    for (const presentation::TestCase& test : suite.tests) descriptions.push_back(test.Description);
    return descriptions;
}

/// "Outcome: details" once the test has reported, or "none" when it has not after the server went quiet.
std::string RunTest(drive::Driver& driver, const presentation::TestSuite& suite, std::size_t index) {
    std::string outcome = "none";
    // A test case reports through a callback, possibly after several exchanges with the server, so
    // the outcome is read after the wait. An index out of range throws.
    suite.tests.at(index).Test([&outcome](const presentation::TestCaseResult& result) {
        outcome = fmt::format("{}: {}", result.Result, result.Details);
    });
    driver.WaitForTheServer("the test's answer");
    return outcome;
}

bool Arranged(const presentation::TestCase& test) {
    // A test case without preconditions counts as arranged, as all_of is true for an empty list.
    return std::ranges::all_of(test.preconditions,
                               [](const auto& precondition) { return precondition.preCondition(); });
}

TEST_F(OverLoopback, TheDevelopersSuitesSayWhatTheServerAnswered) {
    const auto events = MakeSuite<EventsTestSuite>();
    EXPECT_THAT(Descriptions(*events), ElementsAre("Set Player Name", "Register to Event", "Get top leaderboard",
                                                   "Get neighbors leaderboard", "Update Event Score"));
    EXPECT_FALSE(Arranged(events->tests[2])) << "no current event before the registration";
    EXPECT_THAT(RunTest(driver(), *events, 1), ::testing::StartsWith("Success: "));
    ASSERT_TRUE(Arranged(events->tests[2]));
    // The rows' format doubles the colons after its own labels.
    EXPECT_THAT(
        RunTest(driver(), *events, 2),
        ::testing::StartsWith("Success: Got Top leaderboard:\nPlayer Rank::6\nLeaderboard data::[[Leaderboard"));
    EXPECT_THAT(RunTest(driver(), *events, 3),
                ::testing::StartsWith("Success: Got Neighbors leaderboard:\nPlayer Rank::6\nLeaderboard data::["));
    // This case reports nothing even when it works, so the stored score on the next line is the
    // evidence.
    EXPECT_EQ(RunTest(driver(), *events, 4), "none");
    EXPECT_EQ(Fetch<data::EventStateModel>()->GetEventScore(kEvent), 10);
    const std::string named = RunTest(driver(), *events, 0);
    EXPECT_THAT(named, ::testing::MatchesRegex("Success: Set player name: TestUser[1-9][0-9][0-9]"));
    EXPECT_EQ("Success: Set player name: " + Fetch<data::SocialStateModel>()->GetPlayerName(), named);

    Fetch<data::SocialStateModel>()->SetPlayerName("");
    const auto nameless = MakeSuite<EventsTestSuite>();
    // With no name set, "Set Player Name" is missing from the front of the list, and the
    // registration moves from index 1 to 0.
    EXPECT_EQ(nameless->tests.at(0).Description, "Register to Event");
    EXPECT_FALSE(Arranged(nameless->tests[0]));
    EXPECT_EQ(nameless->tests[0].preconditions.back().notMetDetails,
              "Cannot register to an event without a defined player name");

    const auto teams = MakeSuite<TeamsTestSuite>();
    EXPECT_THAT(Descriptions(*teams), ElementsAre("Get Country", "Get Teams by name"));
    EXPECT_THAT(RunTest(driver(), *teams, 0), ::testing::StartsWith("Success: Country name:"));
    EXPECT_EQ(RunTest(driver(), *teams, 1), "none") << "the teams found go to the log only";

    const auto games = MakeSuite<SocialTestSuite>();
    EXPECT_THAT(Descriptions(*games), ElementsAre("Connect to GooglePlay", "Show Leaderboard", "Show Achievements"));
    EXPECT_EQ(RunTest(driver(), *games, 1), "Inconclusive: Expecting user to see native UI popup");

    const auto requests = MakeSuite<RequestsTestSuite>();
    EXPECT_THAT(Descriptions(*requests), ElementsAre("", ""));
    EXPECT_EQ(RunTest(driver(), *requests, 0), "Success: Success!");
    EXPECT_EQ(RunTest(driver(), *requests, 1), "Failure: Failed");
}

using EventsAndTeams = ScriptedServerTest;

TEST_F(EventsAndTeams, EveryBadAnswerSettlesItsPromiseAndChangesNoRow) {
    Boot();
    const auto events = Fetch<EventSystemService>();
    const auto teams = Fetch<ITeamSyncService>();
    // Lets the game's own requests finish first, so that they do not use up the answers queued
    // below.
    driver().WaitForTheServer("the banners");
    // The team and the score are put in place so that a bad answer has something to damage; the
    // last two checks look for them. The slash in the id also tests how the address is built.
    Fetch<TeamStateModel>()->SetState({.teamInfo = {.id = "t/1"}});
    Fetch<data::EventStateModel>()->SaveEvent({.id = kEvent, .score = 70});

    // An error status, a body that is not JSON, a null, an object with nothing in it, and one
    // whose fields have the wrong types.
    for (const auto& [status, body] : {std::pair{404, "gone"},
                                       {200, "<html>"},
                                       {200, "null"},
                                       {200, "{}"},
                                       {200, R"({"id":[],"score":"high","teamInfo":3,"topLeaderboard":1})"}}) {
        for (int i = 0; i < 6; ++i) peer.Answer(status, body);
        // Drops the requests of the round before, so that the list read after the loop starts with
        // the last round's registration.
        TakeRequests();
        EXPECT_THROW(Await(driver(), events->RegisterToEvent(kEvent)), std::runtime_error) << body;
        EXPECT_THROW(Await(driver(), events->GetRankAndNeighbours(kEvent)), std::runtime_error) << body;
        // Unlike its neighbours, this call resolves on a bad answer and says so by leaving the
        // leaderboard out.
        EXPECT_FALSE(Await(driver(), events->GetTopLeaderboard(kEvent)).leaderboardData) << body;
        EXPECT_THROW(Await(driver(), teams->JoinTeam("")), std::runtime_error) << body;
        EXPECT_THROW(Await(driver(), teams->UpdateTeamScore(120)), std::runtime_error) << body;
        EXPECT_THROW(Await(driver(), teams->GetTopTeams(true)), std::runtime_error) << "the country is not known";
    }
    const auto requests = TakeRequests();
    EXPECT_EQ(requests.at(3).target, "/teams/0/players?playerName=&playerImage=");
    // The slash in "t/1" is sent as %2F, so it stays within one part of the path. The space at the
    // end is the request's body, joined on for the comparison.
    EXPECT_EQ(requests.at(4).target + requests.at(4).body, "/teams/t%2F1/score?score=120 ");
    EXPECT_EQ(Fetch<TeamStateModel>()->GetTeamId(), "t/1");
    EXPECT_EQ(Fetch<data::EventStateModel>()->GetEventScore(kEvent), 70);
}

using LiveEvents = GameTest;

TEST_F(LiveEvents, OneFollowsAnotherAsTimePasses) {
    Play("wait-scene Map");
    const engine::DateTime now = Fetch<data::ServerTime>()->GetLocalTime();
    // Hours are counted from the present of the game's clock, and a negative start means that the
    // event is already running.
    auto schedule = [&](std::string id, double startHours, double endHours) {
        const data::EventConfigData event{.id = id,
                                          .startTime = now + engine::TimeSpan::FromHours(startHours),
                                          .endTime = now + engine::TimeSpan::FromHours(endHours)};
        Fetch<data::IGameDB>()->SaveConfig("event_config", id, engine::ToJsonText(event));
    };
    schedule("later", 10, 60);
    schedule(kEvent, -1, 30.5);
    // Saving a row does not tell the services about it; the signal does, and PopulateNextEvents
    // then picks from the new rows.
    Fetch<data::SyncConfigsSignal>()->Dispatch({"event_config"});
    const auto events = Fetch<EventSystemService>();
    events->PopulateNextEvents();
    std::vector<std::string> ended;
    Fetch<EventEndedSignal>()->AddListener([&](const std::string& id) {
        ended.push_back(id);
        // Checked inside the listener: when the end of one event is announced, the next must
        // already be on offer.
        EXPECT_TRUE(events->HaveAvailableEvents());
    });
    auto timeLeft = [&] { return events->TimeUntilEventEndsFormatted(kEvent, "{0}d", "{0}h"); };

    Await(driver(), events->RegisterToEvent(kEvent));
    // Of 30.5 hours left, the whole days alone are shown. After 20 hours, 10.5 are left and the
    // format changes to hours, again rounded down.
    EXPECT_EQ(timeLeft(), "1d");
    Play("skip 20\nstep 2");
    EXPECT_EQ(timeLeft(), "10h");
    EXPECT_EQ(events->GetCurrentEvents().at(0).id, kEvent);
    EXPECT_TRUE(events->GetEndedEvents().empty());

    // 31 hours have now passed, which is beyond the first event's 30.5 and within the second's 10
    // to 60. The second is available but not current, as the player has not registered for it.
    Play("skip 11\nstep 2");
    EXPECT_EQ(timeLeft(), "");
    EXPECT_EQ(events->GetAvailableEvents().at(0).id, "later");
    EXPECT_FALSE(events->HaveCurrentEvents());
    EXPECT_THAT(ended, ElementsAre(kEvent));
    EXPECT_EQ(events->GetEndedEvents().size(), 1u);

    // It is seven in the evening, and the teams' scores start over at midnight.
    EXPECT_NEAR(Fetch<ITeamSyncService>()->TimeUntilNextTeamScoreReset().totalHours(), 5, 0.01);
}

// The same button is tapped twice, first with the name field untouched and then after a letter is
// typed, so the name is the one thing that changes between refusal and registration.
TEST_F(LiveEvents, TheNameViewJoinsOnlyUnderAName) {
    Play("wait-scene Map\nshow Social/EventPlayerName\nstep 5\ntap Join\nstep 5");
    EXPECT_FALSE(Fetch<EventSystemService>()->HaveCurrentEvents());
    Play("tap NameField\nkey a\ntap Join\nstep 5");
    EXPECT_EQ(Fetch<EventSystemService>()->GetCurrentEvents().at(0).playerName, "a");
    EXPECT_TRUE(core::GameApplication::Instance()->serviceResolver().Get<IRealtimeMultiplayerService>());
}

TEST(MatchMessages, TravelAsFourBytesLowestFirst) {
    GameOverDto sent;
    sent.score = -2;
    // -2 as a 32-bit number is 0xFFFFFFFE, so the byte FE comes first and three FF follow.
    EXPECT_THAT(sent.Serialize(), ElementsAre(0xFE, 0xFF, 0xFF, 0xFF));

    GameOverDto received;
    received.Desserialize(sent.Serialize());
    // Three bytes are too few for the score. The read must throw and leave the -2 from the good
    // message in place.
    EXPECT_THROW(received.Desserialize(BaseDto::Bytes{1, 2, 3}), std::out_of_range);
    EXPECT_EQ(received.score, -2);
}

}  // namespace
}  // namespace glitzway::tests

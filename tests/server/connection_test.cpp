/*
 * Checks how the game talks to its server, against a scripted peer that plays back queued answers
 * and records the requests it gets. The Connection tests boot the game first and then send single
 * requests through ConnectionHandler, looking at paths, headers, results, retries and time limits.
 * The Handshake tests queue their answers before launching, because there the start-up itself
 * makes the requests. Answers are used up in order, one for each attempt, and time limits are
 * reached by moving the engine's clock instead of waiting.
 */
#include "data/events/event_state_model.h"
#include "data/profile/social_state_model.h"
#include "engine/base/time.h"
#include "engine/resources/project_settings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/bridge/ovra_mgr.h"
#include "server/reachability/network_check.h"
#include "server/server_test.h"

namespace glitzway::tests {
namespace {

using namespace server;
using ::testing::HasSubstr;
using Type = ConnectionHandler::RequestType;
using enum RequestResult;

constexpr const char* kUpdateError = R"({"error":{"code":17,"title":"Too old","message":"http://x/new"}})";

class Connection : public ScriptedServerTest {
protected:
    void SetUp() override { Boot(); }

    // Steps the game until the routine has ended, so what the request did can be checked straight
    // afterwards.
    void Run(engine::Coroutine routine) {
        const engine::CoroutineHandle running = Fetch<core::IRoutineRunner>()->StartCoroutine(routine);
        driver().WaitUntil([&] { return running->isDone(); }, "the request");
    }

    /// The handler is gone before the request starts.
    Response Send(Type type, const std::string& data = "", const SocialConnectData& login = {}) {
        std::vector<Response> responses;
        // Keeps every callback instead of the last one, so that a request that answers twice, or
        // not at all, is caught by the count below.
        auto keep = [&](RequestResult result, const std::string& text) { responses.push_back({result, text}); };
        const engine::Coroutine request = Fetch<ConnectionHandler>()->SendRequest(type, keep, data, login, "Item");
        Run(request);
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }
};

TEST_F(Connection, SendsEachRequestToItsPathWithTheWholeHeaderSet) {
    // The stored values set here come back in the expected lines: player 7, the token, the time of
    // the last state update, and bucket 3 with score 40 for the gala. The name "A B" appears as
    // A%20B.
    StorePlayerId("7");
    Fetch<data::IGameDB>()->SaveSyncInfo("token", "login-secret");
    Fetch<data::IGameDB>()->SaveSyncInfo("lastStateUpdate", "2020-01-01T10:00:00Z");
    Fetch<data::SocialStateModel>()->SetPlayerName("A B");
    Fetch<data::EventStateModel>()->SaveEvent({.id = "gala", .score = 40, .bucket = 3});
    const SocialConnectData login{.network = data::SocialNetwork::Facebook,
                                  .userId = "a&b",
                                  .userToken = "social-secret",
                                  .firstTimeConnect = true};

    struct Case {
        Type type;
        std::string data, line, body;
    };
    // Data that goes into a path or query must stay a single piece of it. The slash, question mark
    // and hash of "../admin?x#" are therefore escaped, and "a&b" becomes a%26b. The name ".." is
    // escaped twice, since %2E%2E would still be read as a step up in the path: each dot becomes
    // %2E, and its percent sign %25. Rows that give no body expect an empty one.
    const Case cases[] = {
        {Type::Login, "", "POST /players/login?playerId=7&platform=Android", " "},
        {Type::GetData, "",
         "GET /players/7?lastStateUpdate=2020-01-01T10:00:00Z&lastConfigUpdate=&lastSharedUpdate=&maxProgress=0"},
        {Type::SyncData, "\"é\"",
         "POST /players/7?lastStateUpdate=2020-01-01T10:00:00Z&lastSharedUpdate=&maxProgress=0", "\"é\""},
        {Type::ConnectToSocialNetwork, "",
         "POST "
         "/players/7/"
         "socialstate?type=Facebook&id=a%26b&socialToken=social-secret&playerName=&playerEmail=&playerImage=",
         "FirstTimeConnect"},
        {Type::GetAvatar, "../admin?x#", "GET /players/..%2Fadmin%3Fx%23/avatar"},
        {Type::GetAvatar, "..", "GET /players/%252E%252E/avatar"},
        {Type::UploadConfig, "[]", "POST /admin/gamedata/Item", "[]"},
        {Type::GetRelationshipsScores, "12", "GET /players/7/realtionshipsScore/12"},
        {Type::RefreshRelationships, "", "POST /players/7/refreshRelationships", " "},
        {Type::EventSystemRegistration, "gala", "POST /events/gala/players/7?playerName=A%20B", " "},
        {Type::GetTopLeaderboardRequest, "gala", "GET /events/gala/bucket/3/leaderboard/top"},
        {Type::GetRankAndNeighboursRequest, "gala", "GET /events/gala/bucket/3/leaderboard/neighbors?score=40"},
        {Type::GetCountry, "", "GET /country"},
    };
    for (const Case& expected : cases) {
        peer.Answer(200);
        EXPECT_EQ(Send(expected.type, expected.data, login).result, Ok);
        // Taking the requests also clears the record, so the first one is the request of this
        // case.
        const ScriptedServer::Request sent = TakeRequests().at(0);
        EXPECT_EQ(sent.method + " " + sent.target, expected.line);
        EXPECT_EQ(sent.body, expected.body);
        EXPECT_EQ(sent.headers.Find("token"), "login-secret");
        EXPECT_EQ(sent.headers.Find("clientConfigVersion"), "1.0");
        // The length counts bytes and not letters: the quoted é is three characters but four bytes
        // in UTF-8.
        EXPECT_EQ(sent.headers.Find("Content-Length"), std::to_string(expected.body.size()));
        EXPECT_EQ(sent.headers.Find("Content-Type"), "application/json");
    }
    EXPECT_TRUE(Logged("SERVER REQUEST: ConnectToNetworkRequest (POST)"));
    // Both tokens end in this word, so one check covers the login and the social network.
    EXPECT_FALSE(Logged("-secret"));
}

TEST_F(Connection, TurnsEveryAnswerIntoAResultAndRetriesOnlyFailures) {
    // Further header lines can be passed along with the status, as they land ahead of
    // Content-Length.
    auto answer = [](std::string_view head, std::string_view body = "") {
        return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", head, body.size(), body);
    };
    struct Case {
        std::string bytes;
        RequestResult result;
        std::size_t attempts;
    };
    // The server's own ZefoSTATUS header outweighs the HTTP status: a 500 that carries 100 is Ok,
    // and a 200 that carries 401 is UnAuthorized. An unknown number such as 418 is passed on as it
    // is, while one that is no number counts as a server error. Without the header, 404 is final,
    // but 201 and 503 are server errors. A body cut off after 5 of its 99 bytes is one too, and no
    // bytes at all mean CantReachServer. Those two results are the ones tried three times.
    const Case cases[] = {
        {answer("200 OK", kUpdateError), OkWithErrorInside, 1},
        {answer("500 Oops\r\nZefoSTATUS: 100"), Ok, 1},
        {answer("200 OK\r\nZefoSTATUS: 401"), UnAuthorized, 1},
        {answer("200 OK\r\nZefoSTATUS: 418"), RequestResult{418}, 1},
        {answer("200 OK\r\nZefoSTATUS: fine"), InternalServerError, 3},
        {answer("404 Not Found"), NotFound, 1},
        {answer("201 Created"), InternalServerError, 3},
        {answer("503 Service Unavailable"), InternalServerError, 3},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"cut", InternalServerError, 3},
        {"", CantReachServer, 3},
    };
    for (const auto& [bytes, result, attempts] : cases) {
        for (std::size_t i = 0; i < attempts; ++i) peer.AnswerRaw(bytes);
        EXPECT_EQ(Send(Type::GetCountry).result, result) << bytes;
        EXPECT_EQ(TakeRequests().size(), attempts) << bytes;
    }

    peer.Answer(500);
    peer.Answer(200, "second");
    // The first attempt's failure must not show: the caller hears only of the attempt that
    // succeeded.
    EXPECT_EQ(Send(Type::GetCountry).text, "second");

    // The time check is down along with the request itself, and this is what turns the result into
    // NoInternet.
    Mount(peer.Url("/serverTime"), engine::HttpResponse::Failure("down"));
    Mount(peer.Url("/country"), engine::HttpResponse::Failure("down"));
    const int start = driver().steps();
    EXPECT_EQ(Send(Type::GetCountry).result, NoInternet);
    // Allows 90 to 102 steps: three waits of 30, with a few steps over for the attempts
    // themselves.
    EXPECT_NEAR(driver().steps() - start, 96, 6) << "half a second after each of three attempts";
}

// A server that goes quiet, before answering or in mid-answer, is given up on after twenty seconds of the engine's
// wall clock, which here is moved on by hand while the server stays silent for good.
TEST_F(Connection, GivesUpOnEachAttemptThatHasNotEndedInTwentySeconds) {
    // Silence before the first byte and silence in mid-answer give different results. The second
    // peer promises 16 bytes and sends 6.
    const std::pair<std::function<void()>, RequestResult> cases[] = {
        {[&] { peer.StaySilent(); }, CantReachServer},
        {[&] { peer.FallSilentAfter("HTTP/1.1 200 OK\r\nContent-Length: 16\r\n\r\n{\"coun"); }, InternalServerError},
    };
    for (const auto& [quiet, result] : cases) {
        for (int attempt = 0; attempt < 3; ++attempt) quiet();
        std::optional<RequestResult> answered;
        const auto keep = [&](RequestResult got, const std::string&) { answered = got; };
        const engine::Coroutine request = Fetch<ConnectionHandler>()->SendRequest(Type::GetCountry, keep);
        const std::size_t before = peer.requests().size();
        // Started without Run, which would not return before the request had ended; the test has
        // to act while it is under way.
        Fetch<core::IRoutineRunner>()->StartCoroutine(request);
        for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
            // The attempt must have reached the server before the clock is moved, or the skipped
            // seconds would not count against it.
            driver().WaitUntil([&] { return peer.requests().size() == before + attempt; }, "the attempt");
            engine::Time::Skip(engine::TimeSpan::FromSeconds(19));
            driver().Step(2);
            EXPECT_TRUE(engine::Static<engine::Web>().hasSocketTransfers()) << "still waiting at 19 s";
            engine::Time::Skip(engine::TimeSpan::FromSeconds(1));
            driver().Step(2);
            EXPECT_FALSE(engine::Static<engine::Web>().hasSocketTransfers()) << "given up at 20 s";
            // After the third attempt the answer may already be in, so only the first two are
            // checked for silence.
            if (attempt < 3) {
                EXPECT_FALSE(answered);
            }
        }
        // The callback writes to a local of this round, so the request has to finish before the
        // round ends.
        driver().WaitUntil([&] { return answered.has_value(); }, "the answer");
        EXPECT_EQ(answered, result);
        EXPECT_EQ(TakeRequests().size(), 3u);
    }
}

TEST_F(Connection, SendsAReportOnceWhateverComesOfIt) {
    const auto handler = Fetch<ConnectionHandler>();
    peer.Answer(500);
    Run(handler->SendAnalyticsReport(KeshAnalyticsEventType::CustomReport, "{}", "analytics/segmentReport"));
    Run(handler->SendAnalyticsReport(KeshAnalyticsEventType::CustomReport, "{}"));
    const auto requests = TakeRequests();
    // Two reports but one request: the 500 is not tried again, and the report without a path is
    // not sent.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/analytics/segmentReport");
}

TEST_F(Connection, SendsNothingWithATokenThatSpansLines) {
    // Written into a header as it is, this token would end its line and begin a second header. The
    // request is refused as BadRequest before anything is sent, and the log must not repeat the
    // token either.
    Fetch<data::IGameDB>()->SaveSyncInfo("token", "stolen\r\nHost: elsewhere");
    const Response refused = Send(Type::GetCountry);
    EXPECT_EQ(refused.result, BadRequest);
    Run(Fetch<ConnectionHandler>()->SendAnalyticsReport(KeshAnalyticsEventType::LevelReport, "{}"));
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(Logged("stolen"));
}

TEST_F(Connection, GivesUpOnASilentReachabilityProbeAfterFiveSeconds) {
    Mount(peer.Url("/serverTime?"), {.body = "{}"});
    // Without its mount the bare address goes to the scripted server and meets the silence queued
    // below, while the one with a question mark is still answered.
    engine::Static<engine::Web>().Unmount(peer.Url("/serverTime"));
    for (int probe = 0; probe < 3; ++probe) peer.StaySilent();

    // On the engine's wall clock, which the steps move whatever the machine's speed or load.
    std::optional<bool> reachable;
    const float start = engine::Time::realtimeSinceStartup();
    Fetch<NetworkCheck>()->CheckInternetConnectionAsync([&](bool answer) { reachable = answer; });
    driver().WaitUntil([&] { return reachable.has_value(); }, "the probe");
    EXPECT_FALSE(*reachable);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 5, 0.1);
}

using Handshake = ScriptedServerTest;

TEST_F(Handshake, HoldsStartUpInADialogUntilARetrySucceeds) {
    // One answer for each try: an error with its own title, then JSON that breaks off and leads to
    // the maintenance dialog, then a plain success.
    peer.Answer(200, kUpdateError);
    peer.Answer(200, R"({"error":{"code":)");
    peer.Answer(200);
    Launch();
    EXPECT_THAT(Play("wait-text Too old\nstep 60\ntexts"), HasSubstr("update initiated (url=http://x/new)."));
    Play("tap Retry\nwait-text Server under maintenance\nstep 1500");
    // After 1500 steps the first scene is still active, so the dialog really holds the start-up
    // and does not time out.
    EXPECT_EQ(engine::Scenes::activeName(), "Bootstrap");
    Play("tap Retry\nwait-scene Map");
    EXPECT_EQ(peer.requests().at(0).target, "/version");
    // The version request is the first thing sent, before any login has given the game a token.
    EXPECT_EQ(peer.requests().at(0).headers.Find("token"), "");
}

TEST_F(Handshake, LetsTheGameStepOnWhileTheServerIsSlow) {
    peer.AnswerHeld(200);
    Launch();
    // Keeps the game stepping while the answer is held back; the counters below show that it went
    // through one such answer and that no step blocked on it.
    StepThroughHeldAnswers();
    Play("wait-scene Map");
    EXPECT_EQ(answersHeldThrough, 1);
    EXPECT_EQ(peer.heldTooLong(), 0) << "a step waited on the network";
}

// A server that takes the handshake and never answers holds start-up, with the game stepping on, until each attempt
// has timed out and the dialog lets the player go on.
TEST_F(Handshake, LetsTheGameStepOnWhileTheServerIsSilent) {
    for (int attempt = 0; attempt < 3; ++attempt) peer.StaySilent();
    Launch();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        driver().WaitUntil([&] { return peer.requests().size() == attempt; }, "the attempt");
        Play("step 60");
        EXPECT_TRUE(engine::Static<engine::Web>().hasSocketTransfers()) << "the steps went on while it waited";
        // Moves the clock past the limit of this attempt, so the next one starts without twenty
        // seconds of real waiting.
        engine::Time::Skip(engine::TimeSpan::FromSeconds(20));
    }
    Play("wait-text Server under maintenance");
    Play("tap Continue without handshake\nwait-scene Map");
}

TEST_F(Handshake, TellsTheServerAnalyticsAndTheRatingCounterThePackagesOneVersion) {
    Boot();
    const std::string version = engine::Project().version;
    ASSERT_THAT(version, ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_EQ(peer.requests().at(0).headers.Find("clientVersion"), version);

    // The closing brace is left out because other fields may follow; the version must be the first
    // one in each event.
    const std::string carried = fmt::format(R"("clientVersion":"{}")", version);
    EXPECT_TRUE(Logged("Stand-in analytics: loadingTime {" + carried));
    Fetch<monetization::DeltaDNAManagerEvents>()->RateGameImpressionEvent();
    EXPECT_TRUE(Logged("Stand-in analytics: rateGameImpression {" + carried));

    monetization::OVRAMgr::Instance().GetRateUs()->SmallSatisfactionPointReached();
    // The rating counter stores the version as a whole number with the dots taken out, so 1.2.3
    // would be kept as 123.
    EXPECT_EQ(std::to_string(engine::Preferences::GetInt("lastUpdatedVersion")), engine::ReplaceAll(version, ".", ""));
}

TEST_F(Handshake, LetsThePlayerGoOnWhenTheServerIsDown) {
    // Nobody listens on this port, so the connection fails outright, unlike the silent server
    // above. The address must be set before the first Play.
    options.server = fmt::format("http://127.0.0.1:{}", ClosedPort());
    Play("wait-text Connection Error\nstep 30\ntap Continue without handshake\nwait-scene Map");
}

}  // namespace
}  // namespace glitzway::tests

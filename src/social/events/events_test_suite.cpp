/*
 * Builds the rows of a test list for events, each made of an action, its texts and the
 * preconditions it needs. An action looks up its event when it runs, not when the row is added, so
 * it works on the list as it stands at that moment. The requests answer later through Then or
 * Catch, and both paths end in the row's callback with a success or a failure. The injected
 * services must be set before AddTests, which copies their handles into the actions.
 */
#include "social/events/events_test_suite.h"

#include "data/profile/social_state_model.h"
#include "engine/base/random.h"
#include "server/reachability/network_check.h"
#include "social/events/event_system_service.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::social {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestPrecondition;
using presentation::TestResultCallback;

namespace {

constexpr int kTestScore = 10;

/// The answer of a leaderboard request, as its row shows it.
TestCaseResult LeaderboardResult(std::string_view heading, const EventLeaderboardData& board) {
    // Shared by both leaderboard rows, which differ only in the heading, so their output can be
    // compared line by line.
    return TestCaseResult::Create(
        TestCaseResultCode::Success,
        fmt::format("{0}\n{1}:{2}\n{3}:{4}", heading, "Player Rank:", board.rank,
                    "Leaderboard data:", util::ICollectionExtensions::ArrayString(board.leaderboardData)));
}

// The Catch of every request below ends here, so a failed request reports its message to the row
// instead of leaving it without an answer.
void Fail(const TestResultCallback& done, const std::string& message) {
    done(TestCaseResult::Create(TestCaseResultCode::Failure, message));
}

}  // namespace

void EventsTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_eventSystemService, _socialStateModel, _networkCheck);
}

// The answers can come after the list has closed, so the actions hold what they need by value.
void EventsTestSuite::AddTests() {
    // Local handles are needed because naming a member inside a lambda would capture the suite
    // itself, not the service.
    const engine::Ref<EventSystemService> events = _eventSystemService;
    const engine::Ref<data::SocialStateModel> social = _socialStateModel;
    const engine::Ref<server::NetworkCheck> network = _networkCheck;

    const TestPrecondition online =
        TestPrecondition::Create([network] { return network->HasInternetConnection(); }, "No Network Connection");
    // The registration row reads the front of the available list, and front() on an empty vector
    // is undefined, so that row must keep this precondition.
    const TestPrecondition available =
        TestPrecondition::Create([events] { return events->HaveAvailableEvents(); }, "No Available Events");
    // Does the same for the rows that read the front of the current events: the two leaderboards
    // and the score update.
    const TestPrecondition current =
        TestPrecondition::Create([events] { return events->HaveCurrentEvents(); }, "No Current Events");
    // Reads the name each time it is evaluated, while the branch below reads it once as the list
    // is built. A name given later therefore satisfies this one but does not add the first row.
    const TestPrecondition named =
        TestPrecondition::Create([social] { return !social->GetPlayerName().empty(); },
                                 "Cannot register to an event without a defined player name");

    // Offered only to a player who has a name already, as the suite has always done.
    if (!social->GetPlayerName().empty()) {
        AddTest(
            [social](const TestResultCallback& done) {
                const std::string name = fmt::format("TestUser{}", engine::Random().Range(100, 1000));
                social->SetPlayerName(name);
                // Setting the name returns nothing to wait for, so success is reported in the same
                // call.
                done(TestCaseResult::Create(TestCaseResultCode::Success, "Set player name: " + name));
            },
            "Set Player Name", "", true, "");
    }
    AddTest(
        [events](const TestResultCallback& done) {
            // The callback is copied into both handlers because they can run after this action has
            // returned and its reference parameter is gone.
            events->RegisterToEvent(events->GetAvailableEvents().front().id)
                .Then([done](const data::EventStateData& row) {
                    done(TestCaseResult::Create(TestCaseResultCode::Success, row.ToLogString()));
                })
                .Catch([done](const std::string& message) { Fail(done, message); });
        },
        "Register to Event", "", {online, available, named});
    AddTest(
        [events](const TestResultCallback& done) {
            // Uses the first current event, as the neighbours and score rows do, so the three
            // concern the same event as long as the list does not change between them.
            events->GetTopLeaderboard(events->GetCurrentEvents().front().id)
                .Then([done](const EventLeaderboardData& board) {
                    done(LeaderboardResult("Got Top leaderboard:", board));
                })
                .Catch([done](const std::string& message) { Fail(done, message); });
        },
        "Get top leaderboard", "", {online, current});
    AddTest(
        [events](const TestResultCallback& done) {
            events->GetRankAndNeighbours(events->GetCurrentEvents().front().id)
                .Then([done](const EventLeaderboardData& board) {
                    done(LeaderboardResult("Got Neighbors leaderboard:", board));
                })
                .Catch([done](const std::string& message) { Fail(done, message); });
        },
        "Get neighbors leaderboard", "", {online, current});
    // Reports nothing: the score is only ever raised, and the next sync uploads it.
    AddTest(
        [events](const TestResultCallback&) {
            events->UpdateEventScore(events->GetCurrentEvents().front().id, kTestScore);
        },
        "Update Event Score", "", {online, current});
}

}  // namespace glitzway::social

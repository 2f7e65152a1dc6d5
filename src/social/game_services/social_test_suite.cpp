/*
 * Builds a list of manual checks for the games service: connect, show the leaderboard, show the
 * achievements. Each test makes one service call and reports at once, leaving the tester to look
 * at the screen.
 */
#include "social/game_services/social_test_suite.h"

#include "engine/base/application.h"
#include "server/reachability/network_check.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::social {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

namespace {

// Passed to AddTest beside the online flag in each test.
constexpr const char* kNoNetwork = "No network connection";

}  // namespace

void SocialTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_socialService, _networkCheck);
}

void SocialTestSuite::AddTests() {
    // Asked once, as the list is made.
    const bool online = _networkCheck->HasInternetConnection();
    const bool android = engine::Application::platform() == engine::Platform::Android;
    // The lambdas copy this reference, so they hold the service itself and do not depend on the
    // suite.
    const engine::Ref<ISocialService> service = _socialService;
    // The label starts as a std::string because two string literals cannot be joined with a plus
    // sign.
    AddTest(
        [service](const TestResultCallback& done) {
            service->Init();
            // Reported as soon as Init returns, without waiting for a sign-in result.
            done(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                        "Expecting user to see native UI notifying of connection"));
        },
        std::string("Connect to ") + (android ? "GooglePlay" : "Game Center"), "", online, kNoNetwork);
    AddTest(
        [service](const TestResultCallback& done) {
            service->ShowLeaderboard();
            done(TestCaseResult::Create(TestCaseResultCode::Inconclusive, "Expecting user to see native UI popup"));
        },
        "Show Leaderboard", "", online, kNoNetwork);
    AddTest(
        [service](const TestResultCallback& done) {
            service->ShowAchievements();
            done(TestCaseResult::Create(TestCaseResultCode::Inconclusive, "Expecting user to see native UI popup"));
        },
        "Show Achievements", "", online, kNoNetwork);
}

}  // namespace glitzway::social

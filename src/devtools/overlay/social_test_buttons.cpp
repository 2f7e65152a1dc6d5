#include "devtools/overlay/debug_panel.h"
#include "presentation/debug/test_suite_view.h"
#include "social/events/events_test_suite.h"
#include "social/game_services/social_test_suite.h"
#include "social/requests/requests_test_suite.h"
#include "social/teams/teams_test_suite.h"

// The panel's buttons for the suites of the social side: requests to friends, live events, teams and the games
// services.

namespace glitzway::devtools {

void DebugPanel::OnTestRequests() {
    LoadModalWithTestSuite<social::RequestsTestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestEvents() {
    LoadModalWithTestSuite<social::EventsTestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestTeams() {
    LoadModalWithTestSuite<social::TeamsTestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestSocial() {
    LoadModalWithTestSuite<social::SocialTestSuite>(presentation::TestSuiteView::kTemplate);
}

}  // namespace glitzway::devtools

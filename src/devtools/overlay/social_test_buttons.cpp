#include "devtools/overlay/debug_panel.h"
#include "presentation/debug/test_suite_view.h"

// The panel's buttons for the suites of the social side: requests to friends, live events, teams and the games
// services.

namespace glitzway::devtools {

void DebugPanel::OnTestRequests() {
    LoadModalWithTestSuite<presentation::TestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestEvents() {
    LoadModalWithTestSuite<presentation::TestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestTeams() {
    LoadModalWithTestSuite<presentation::TestSuite>(presentation::TestSuiteView::kTemplate);
}

void DebugPanel::OnTestSocial() {
    LoadModalWithTestSuite<presentation::TestSuite>(presentation::TestSuiteView::kTemplate);
}

}  // namespace glitzway::devtools

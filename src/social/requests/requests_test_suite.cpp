/*
 * Registers two tests that each log a line and report a fixed result through the callback before
 * returning.
 */
#include "social/requests/requests_test_suite.h"

namespace glitzway::social {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

void RequestsTestSuite::AddTests() {
    // The lambda captures its own copy of `logger` rather than `this`, so running the test does
    // not reach back into the suite.
    AddTest(
        [logger = logger](const TestResultCallback& done) {
            logger->Log("RequestsTestSuite", "Dummy test");
            done(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "", "", true, "");
    AddTest(
        [logger = logger](const TestResultCallback& done) {
            logger->Log("RequestsTestSuite", "Dummy failing test");
            done(TestCaseResult::Create(TestCaseResultCode::Failure, "Failed"));
        },
        "", "", true, "");
}

}  // namespace glitzway::social

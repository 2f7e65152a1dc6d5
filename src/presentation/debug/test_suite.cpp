/*
 * Both overloads end with one `TestCase` appended to `tests`; the one that takes a flag wraps it
 * as a single precondition and forwards.
 */
#include "presentation/debug/test_suite.h"

namespace glitzway::presentation {

void TestSuite::AddTest(TestAction test, std::string description, std::string details, bool isPreconditionMet,
                        std::string preconditionDescription) {
    // Captured by value, so the answer is fixed when the test is added, not when it is run.
    AddTest(std::move(test), std::move(description), std::move(details),
            {TestPrecondition::Create([isPreconditionMet] { return isPreconditionMet; },
                                      std::move(preconditionDescription))});
}

void TestSuite::AddTest(TestAction test, std::string description, std::string details,
                        std::vector<TestPrecondition> preconditions) {
    tests.push_back({std::move(test), std::move(description), std::move(details), std::move(preconditions)});
}

}  // namespace glitzway::presentation

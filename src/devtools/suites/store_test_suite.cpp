/*
 * Registers one test that puts the store's answer into words. The store is asked when the test
 * runs, not when the list is built, so running it again reflects the current state.
 */
#include "devtools/suites/store_test_suite.h"

#include "monetization/store/i_store_manager.h"

namespace glitzway::devtools {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

void StoreTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_storeManager);
}

void StoreTestSuite::AddTests() {
    AddTest(
        [store = _storeManager](const TestResultCallback& done) {
            const bool any = store->AnyItemAvailableToBuy(monetization::CurrencyType::AutoDetect);
            // The answer goes in the message, since neither value counts as passing.
            done(TestCaseResult::Create(TestCaseResultCode::Inconclusive, any ? "True" : "False"));
        },
        "Any Item Available To Buy", "Returns True/False", true, "");
}

}  // namespace glitzway::devtools

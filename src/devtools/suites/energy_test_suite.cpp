/*
 * Registers one test that spends a unit of energy and one that charges a unit. Both report success
 * once the service call returns, without reading the counter, so the effect has to be watched on
 * screen.
 */
#include "devtools/suites/energy_test_suite.h"

#include "monetization/energy/energy_system_service.h"

namespace glitzway::devtools {

using presentation::TestCaseResult;
using presentation::TestCaseResultCode;
using presentation::TestResultCallback;

void EnergyTestSuite::Inject(engine::Injector& inject) {
    TestSuite::Inject(inject);
    inject(_energySystemService);
}

void EnergyTestSuite::AddTests() {
    // The injected handle is captured here, so Inject must have run before the tests are added.
    AddTest(
        [energy = _energySystemService](const TestResultCallback& done) {
            energy->ConsumeEnergy(1);
            done(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "Consume Energy", "", true, "");
    AddTest(
        [energy = _energySystemService](const TestResultCallback& done) {
            energy->ChargeEnergy(1, false);
            done(TestCaseResult::Create(TestCaseResultCode::Success, "Success!"));
        },
        "Charge Energy", "", true, "");
}

}  // namespace glitzway::devtools

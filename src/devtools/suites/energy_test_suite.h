#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::monetization {
class EnergySystemService;
}

namespace glitzway::devtools {

/// Spends and refills one unit of energy, so that the counter can be watched without waiting for the clock.
class EnergyTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Energy"; }

protected:
    void AddTests() override;

private:
    engine::Injected<monetization::EnergySystemService> _energySystemService;
};

}  // namespace glitzway::devtools

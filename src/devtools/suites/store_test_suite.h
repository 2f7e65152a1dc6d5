#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::monetization {
class IStoreManager;
}

namespace glitzway::devtools {

/// Asks the store whether the player could buy anything at all. It has no right answer, so it reports Inconclusive.
class StoreTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Store"; }

protected:
    void AddTests() override;

private:
    engine::Injected<monetization::IStoreManager> _storeManager;
};

}  // namespace glitzway::devtools

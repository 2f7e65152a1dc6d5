#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

class ISocialService;

/// Signs in to the platform's games service and opens its screens. What the service shows is for the developer to
/// judge, so each test ends inconclusive.
class SocialTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Games services"; }

protected:
    void AddTests() override;

private:
    engine::Injected<ISocialService> _socialService;
    engine::Injected<server::NetworkCheck> _networkCheck;
};

}  // namespace glitzway::social

#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::data {
class SocialStateModel;
}
namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

class EventSystemService;

/// Registers the player with the live event that is open, reads its two bucket leaderboards and raises the player's
/// event score. A registration needs a player name, which the first test can give.
class EventsTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Events"; }

protected:
    void AddTests() override;

private:
    engine::Injected<EventSystemService> _eventSystemService;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Injected<server::NetworkCheck> _networkCheck;
};

}  // namespace glitzway::social

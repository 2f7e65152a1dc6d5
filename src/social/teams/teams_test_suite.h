#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::server {
class RegionalService;
}

namespace glitzway::social {

class ITeamSyncService;

/// Asks the server for the player's country and searches the teams by a first letter. The teams found go to the log.
class TeamsTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Teams"; }

protected:
    void AddTests() override;

private:
    engine::Injected<server::RegionalService> _regionalService;
    engine::Injected<ITeamSyncService> _teamSyncService;
};

}  // namespace glitzway::social

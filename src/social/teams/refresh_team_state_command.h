#pragma once

#include "core/views/game_command.h"

namespace glitzway::data {
class MatchStateModel;
}

namespace glitzway::social {

class ITeamSyncService;
class TeamStateModel;

/// Adds the score of the run just played to the player's team, if there is one.
class RefreshTeamStateCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ITeamSyncService> _teamSyncService;
    engine::Injected<TeamStateModel> _teamStateModel;
    engine::Injected<data::MatchStateModel> _matchStateModel;
};

}  // namespace glitzway::social

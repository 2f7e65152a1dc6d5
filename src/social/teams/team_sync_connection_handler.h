#pragma once

#include "server/connection/connection_handler.h"
#include "social/teams/team_data.h"

namespace glitzway::social {

class TeamStateModel;

/// The game server's client for the requests about teams.
class TeamSyncConnectionHandler : public server::ConnectionHandler {
public:
    enum class TeamRequestType {
        AddTeam = 1,
        JoinTeam,
        GetTeamsByName,
        GetTeamLeaderboard,
        GetPlayersLeaderboard,
        GetTop,
        GetTeam,
        UpdateScore,
    };

    /// Each type of request reads one of these.
    struct Arguments {
        /// What `UpdateScore` adds to the player's team.
        int score = 0;
        TeamData teamData;
        /// The start of the names that `GetTeamsByName` looks for.
        std::string name;
        /// Whether `GetTeamLeaderboard` tells how the ranks have changed.
        bool flag = false;
    };

    void Inject(engine::Injector& inject) override;

    engine::Coroutine SendRequest(TeamRequestType type, server::ResponseHandler callback,
                                  const Arguments& arguments) const;

private:
    server::ServerRequest BuildTeamRequest(TeamRequestType type, const Arguments& arguments) const;

    engine::Injected<TeamStateModel> _teamStateModel;
};

}  // namespace glitzway::social

/*
 * Declares the service through which the game searches, joins and reads teams and updates their
 * score. Its public calls return promises that settle when the server answers, apart from the time
 * until the reset, which is worked out locally. The two private templates carry the requests, and
 * the injected team state model supplies the player's own team to them.
 */
#pragma once

#include "social/teams/i_team_sync_service.h"
#include "social/teams/team_sync_connection_handler.h"

namespace glitzway::core {
// Forward declarations are enough for the injected fields below and keep these headers out of
// every includer.
class IRoutineRunner;
}
namespace glitzway::data {
class GeneralParameterConfigModel;
class ServerTime;
}  // namespace glitzway::data
namespace glitzway::server {
class RegionalService;
}

namespace glitzway::social {

class TeamSyncService : public engine::Injectable, public ITeamSyncService {
public:
    void Inject(engine::Injector& inject) override;
    // Reads the reset time from the injected parameters, so it must follow `Inject`.
    void PostConstruct() override;

    engine::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) override;
    engine::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) override;
    engine::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() override;
    engine::Promise<data::RankChange> CheckRankChanges() override { return {}; }
    engine::Promise<data::TopData> RefreshTopIds() override;
    // An empty `teamId` leaves the choice of team to the server.
    engine::Promise<TeamStateData> JoinTeam(const std::string& teamId) override;
    // On failure the rejection text is the last stored score, not an error message.
    engine::Promise<TeamData> GetTeamData(const std::string& teamId) override;
    // Rejects without sending anything if the player has no team. The result is the score that the
    // server answers.
    engine::Promise<int> UpdateTeamScore(int scoreToAdd) override;
    engine::TimeSpan TimeUntilNextTeamScoreReset() override;

    /// Names the player's team and its country.
    TeamData CreateTeamData() const;
    // Stores the score first and then dispatches the signal.
    void NotifyTeamScoreIsUpdated(int teamScore);

private:
    using Type = TeamSyncConnectionHandler::TeamRequestType;
    using Arguments = TeamSyncConnectionHandler::Arguments;

    /// Settles `promise` with the answer, which is logged as that of `operation`.
    template <class Answer>
    engine::Promise<Answer> Ask(Type type, const Arguments& arguments, std::string_view operation,
                                engine::Promise<Answer> promise = {});
    /// The same about the player's team, once the player's country is known.
    template <class Answer>
    engine::Promise<Answer> AskWithCountry(Type type, bool flag, std::string_view operation);

    engine::Injected<TeamSyncConnectionHandler> _connectionHandler;
    engine::Injected<TeamStateModel> _teamStateModel;
    engine::Injected<core::IRoutineRunner> _routineRunner;
    engine::Injected<server::RegionalService> _regionalService;
    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameters;
    engine::Injected<TeamScoreUpdatedSignal> _teamScoreUpdatedSignal;

    /// After midnight, in UTC.
    engine::TimeSpan _resetTime;
};

}  // namespace glitzway::social

#pragma once

#include <string>
#include <vector>

#include "data/progress/standings.h"
#include "engine/base/date_time.h"
#include "engine/events/promise.h"
#include "engine/events/signal.h"
#include "social/teams/team_data.h"

namespace glitzway::social {

/// The score of a team that was just read or added to.
struct TeamScoreUpdatedSignal : engine::Signal<int> {};

/// The server's teams. A request that fails, or whose answer is malformed, is rejected with the answer's text.
class ITeamSyncService {
public:
    virtual ~ITeamSyncService() = default;

    virtual engine::Promise<std::vector<TeamData>> GetTeamsByName(const std::string& namePrefix) = 0;
    virtual engine::Promise<std::vector<TeamData>> GetTopTeams(bool calcRankChanges) = 0;
    /// Of the player's team.
    virtual engine::Promise<std::vector<TeamStateData>> GetTeamTopPlayers() = 0;
    /// Never settled.
    virtual engine::Promise<data::RankChange> CheckRankChanges() = 0;
    /// Rejected at once when the player has no team, as `UpdateTeamScore` is.
    virtual engine::Promise<data::TopData> RefreshTopIds() = 0;
    /// With an empty id the server chooses.
    virtual engine::Promise<TeamStateData> JoinTeam(const std::string& teamId) = 0;
    /// Rejected with the last team score heard, as its message.
    virtual engine::Promise<TeamData> GetTeamData(const std::string& teamId) = 0;
    /// Resolved with the team's new score.
    virtual engine::Promise<int> UpdateTeamScore(int scoreToAdd) = 0;
    virtual engine::TimeSpan TimeUntilNextTeamScoreReset() = 0;
};

}  // namespace glitzway::social

#pragma once

#include <string>
#include <vector>

#include "engine/events/signal.h"
#include "engine/types/fields.h"

namespace glitzway::data {

/// Where the player and the player's team stand now, and stood before.
struct RankChange {
    RankChange() = default;
    RankChange(int playerRank, int previousPlayerRank, int teamRank, int previousTeamRank);

    bool IsPlayerRankChanged() const { return playerRank != previousPlayerRank; }
    bool IsTeamRankChanged() const { return teamRank != previousTeamRank; }
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    int teamRank = 0;
    int previousTeamRank = 0;
    int playerRank = 0;
    int previousPlayerRank = 0;
};

struct RankChangedSignal : engine::Signal<RankChange> {};

/// The ids of the leading players and teams.
struct TopData {
    void Describe(engine::Fields& fields);

    std::vector<std::string> topPlayers;
    std::vector<std::string> topTeams;
};

struct ScoreData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string playerId;
    int score = 0;
};

}  // namespace glitzway::data

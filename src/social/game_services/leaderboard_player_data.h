/*
 * Carries a player's id, score, rank and name as plain values; Describe ties each to a key and
 * ToString prints them in one line.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/types/fields.h"

namespace glitzway::social {

/// One row of a live event's leaderboard.
struct LeaderboardPlayerData {
    void Describe(engine::Fields& fields) {
        fields("playerId", playerId);
        fields("score", score);
        fields("rank", rank);
        fields("playerName", playerName);
    }

    std::string ToString() const {
        return fmt::format("[LeaderboardPlayerData: playerId={}, score={}, rank={}, playerName={}]", playerId, score,
                           rank, playerName);
    }

    // A new row starts with zeros and an empty name.
    std::int64_t playerId = 0;
    int score = 0;
    int rank = 0;
    std::string playerName;
};

}  // namespace glitzway::social

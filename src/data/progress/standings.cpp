/*
 * Gives the standings records their field names and their log text. RankChange is logged through
 * its own Describe, so a field added there also appears in its text, while ScoreData's text is
 * written by hand.
 */
#include "data/progress/standings.h"

#include "engine/types/json.h"

namespace glitzway::data {

// Takes the player's pair first, though the fields are declared and described team first. All four
// are plain ints, so swapped arguments compile without complaint.
RankChange::RankChange(int playerRank, int previousPlayerRank, int teamRank, int previousTeamRank)
    : teamRank(teamRank),
      previousTeamRank(previousTeamRank),
      playerRank(playerRank),
      previousPlayerRank(previousPlayerRank) {}

void RankChange::Describe(engine::Fields& fields) {
    fields("teamRank", teamRank);
    fields("previousTeamRank", previousTeamRank);
    fields("playerRank", playerRank);
    fields("previousPlayerRank", previousPlayerRank);
    fields.Computed("IsPlayerRankChanged", IsPlayerRankChanged());
    fields.Computed("IsTeamRankChanged", IsTeamRankChanged());
}

std::string RankChange::ToString() const {
    return engine::ToJsonText(*this);
}

void TopData::Describe(engine::Fields& fields) {
    fields("topPlayers", topPlayers);
    fields("topTeams", topTeams);
}

void ScoreData::Describe(engine::Fields& fields) {
    fields("playerId", playerId);
    fields("score", score);
}

std::string ScoreData::ToString() const {
    return fmt::format("[ScoreData: playerId={}, score={}]", playerId, score);
}

}  // namespace glitzway::data

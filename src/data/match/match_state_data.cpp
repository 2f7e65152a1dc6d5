/*
 * Gives the match records their described form and their log text. The types nest: a match holds
 * its players and perhaps a level, and each level or player describes and prints itself when the
 * match does.
 */
#include "data/match/match_state_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void DescribeEnum(engine::EnumNames<PlayerType>& names) {
    // Names belong to the enumerators by position, so this list must keep the order in which
    // PlayerType declares them.
    names.InOrder({"Local", "Remote"});
}

void LevelMatchData::Describe(engine::Fields& fields) {
    fields("levelConfigId", levelConfigId);
    fields("seed", seed);
}

std::string LevelMatchData::ToString() const {
    // A match without a level prints an empty id.
    return fmt::format("[LevelMatchData: LevelConfigId={}, Seed={}]", levelConfigId.value_or(""), seed);
}

void PlayerMatchData::Describe(engine::Fields& fields) {
    fields("playerProfile", playerProfile);
    fields("playerType", playerType);
    fields("currenciesEarned", currenciesEarned);
    fields("xpGained", xpGained);
    fields("score", score);
    fields("progress", progress);
    fields("itemsInUse", itemsInUse);
    fields("matchStatus", matchStatus);
    fields("properties", properties);
    fields("index", index);
    // The stored form has room for a list of actions, but the game records none.
    fields.Computed("actions", std::vector<std::string>());
}

std::string PlayerMatchData::ToString() const {
    return fmt::format("[PlayerMatchData: Type={}, Status={}, Score={}]", playerType, matchStatus, score);
}

void MatchStateData::Describe(engine::Fields& fields) {
    fields("playersMatchData", playersMatchData);
    fields("levelMatchData", levelMatchData);
}

std::string MatchStateData::ToLogString() const {
    // Before the first match there is no level data, so the pointer is tested before it is
    // followed.
    return fmt::format("MatchStateData: LevelData:{}, Players:{}", levelMatchData ? levelMatchData->ToString() : "",
                       ArrayString(playersMatchData));
}

}  // namespace glitzway::data

/*
 * Holds the record of one match: what each player has achieved so far, and the level with the seed
 * it is played from. MatchStateData joins the two and is what the match model keeps and the start
 * signal carries.
 */
#pragma once

#include <optional>

#include "data/profile/social_state_data.h"
#include "data/records/game_element_data.h"
#include "data/records/item_data.h"
#include "data/records/match_status.h"

namespace glitzway::data {

// A new value needs its name at the same position in DescribeEnum.
enum class PlayerType { Local, Remote };
void DescribeEnum(engine::EnumNames<PlayerType>& names);

struct LevelMatchData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    /// None for a match without a level.
    std::optional<std::string> levelConfigId;
    // The match's random stream starts from this number.
    int seed = 0;
};

/// What one player has made of a match.
struct PlayerMatchData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    // A player without a profile cannot be found by profile id.
    std::optional<SocialStateData> playerProfile;
    // Local by default, so an entry added without details is the one found as the local player.
    PlayerType playerType = PlayerType::Local;
    GameElements currenciesEarned;
    int xpGained = 0;
    int score = 0;
    GameElements progress;
    std::vector<ItemData> itemsInUse;
    // A new entry does not count as a running match until its status is set.
    MatchStatus matchStatus = MatchStatus::Lost;
    GameElements properties;
    int index = 0;
};

struct MatchStateData {
    static constexpr std::string_view GetStateName() { return "matchState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::vector<PlayerMatchData> playersMatchData;
    /// None before the first match.
    std::optional<LevelMatchData> levelMatchData;
};

}  // namespace glitzway::data

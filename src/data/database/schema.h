#pragma once

#include <array>
#include <string_view>

/// What the database holds. The seed is made from these lists, and the game adds nothing to them.
namespace glitzway::data::schema {

inline constexpr std::string_view kStateTable = "state";
inline constexpr std::string_view kSharedPostfix = "_state";
inline constexpr std::string_view kConfigPostfix = "_config";
/// Below both the package's files and the player's data folder.
inline constexpr std::string_view kDatabaseFile = "DB/game.db";

inline constexpr auto kStateNames = std::to_array<std::string_view>(
    {"currencyState", "inventoryState", "matchState", "progressState", "settingsState", "playerState",
     "achievementState", "rewardState", "energyState", "rateUsState", "socialState", "teamState"});

inline constexpr auto kSharedTables = std::to_array<std::string_view>(
    {"level_state", "event_state", "request_state", "relationship_state", "relationship_score_state"});

inline constexpr auto kConfigTables = std::to_array<std::string_view>({"achievement_config",
                                                                       "category_config",
                                                                       "collectible_config",
                                                                       "core_game_config",
                                                                       "event_config",
                                                                       "fan_bonus_config",
                                                                       "game_config",
                                                                       "general_parameter_config",
                                                                       "iap_config",
                                                                       "interaction_config",
                                                                       "item_config",
                                                                       "item_group_config",
                                                                       "kesh_config",
                                                                       "leaderboard_config",
                                                                       "level_config",
                                                                       "map_config",
                                                                       "player_controller_config",
                                                                       "rank_config",
                                                                       "reward_config",
                                                                       "reward_item_config",
                                                                       "scenery_set_config",
                                                                       "text_config",
                                                                       "title_config",
                                                                       "track_segment_config"});

/// How many rows each configuration table held when the game shipped: the measure of a shipped database whose
/// configuration has been damaged too, and cannot mend the player's. Only the shipped database's is read.
inline constexpr std::string_view kShippedRowsTable = "shipped_rows";
inline constexpr std::string_view kShippedRowsName = "shipped_rows_table";
inline constexpr std::string_view kShippedRowsCount = "shipped_rows_count";

struct SyncKey {
    std::string_view key;
    std::string_view seedValue;
    /// The player's values survive an upgrade. The others describe the configuration rows, and go with them.
    bool belongsToPlayer;
};

inline constexpr std::string_view kTokenKey = "token";
inline constexpr auto kSyncKeys = std::to_array<SyncKey>({
    {kTokenKey, "", true},
    {"lastStateUpdate", "", false},
    {"lastConfigUpdate", "", false},
    {"lastSharedStateUpdate", "", false},
    {"createdDate", "", true},
    {"playerId", "", true},
    {"configVersion", "", false},
    {"maxProgress", "0", true},
});

}  // namespace glitzway::data::schema

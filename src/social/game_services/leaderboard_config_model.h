#pragma once

#include <string>
#include <string_view>

#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::social {

/// A leaderboard of the game, and its id in one store's games service.
struct LeaderboardConfigData : data::ConfigRow<LeaderboardConfigData> {
    static constexpr std::string_view GetTableName() { return "leaderboard_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    std::string leaderboardId;
    /// "google", "ios" or "all".
    std::string store;
};

class LeaderboardConfigModel : public data::ConfigModel<LeaderboardConfigData> {
public:
    /// "google" on Android, "ios" elsewhere.
    static std::string GetStoreType();
    /// Empty when no row of this store has that name.
    std::string GetLeaderboardId(std::string_view leaderboardName) const;
};

}  // namespace glitzway::social

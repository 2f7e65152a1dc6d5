/*
 * Maps a leaderboard's name in the game to its id in the current platform's store, by scanning the
 * config rows in order.
 */
#include "social/game_services/leaderboard_config_model.h"

#include "engine/base/application.h"

namespace glitzway::social {

void LeaderboardConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("leaderboardId", leaderboardId);
    fields("store", store);
}

std::string LeaderboardConfigData::ToLogString() const {
    // Doubled braces are fmt's escape for a literal one.
    return fmt::format("{{ LeaderboardConfigData: id:{} name:{} leaderboardId:{} store:{}}}", id, name, leaderboardId,
                       store);
}

std::string LeaderboardConfigModel::GetStoreType() {
    return engine::Application::platform() == engine::Platform::Android ? "google" : "ios";
}

std::string LeaderboardConfigModel::GetLeaderboardId(std::string_view leaderboardName) const {
    const std::string store = GetStoreType();
    for (const LeaderboardConfigData& row : GetAllConfigs()) {
        // The first match wins. If an "all" row precedes a "google" row of the same name, Android
        // gets the "all" id.
        if (row.name == leaderboardName && (row.store == store || row.store == "all")) return row.leaderboardId;
    }
    return {};
}

}  // namespace glitzway::social

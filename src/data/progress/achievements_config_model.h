#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::data {

struct AchievementsConfigData : ConfigRow<AchievementsConfigData> {
    static constexpr std::string_view GetTableName() { return "achievement_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    /// The key under which the game counts its progress.
    std::string name;
    /// Its id in the store's games service.
    std::string achievementId;
    /// The count at which it is reached.
    int progress = 0;
    /// "google", "ios" or "all".
    std::string store;
};

/// The achievements that are reported to the store's games service.
class AchievementsConfigModel : public ConfigModel<AchievementsConfigData> {
public:
    static std::string GetStoreType();
    /// Empty when the current store has no achievement of that name.
    std::string GetAchievementId(std::string_view achievementName) const;
};

}  // namespace glitzway::data

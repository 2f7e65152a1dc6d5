/*
 * Finds the games service id for an achievement's name among the configured rows, for the store
 * the game runs on.
 */
#include "data/progress/achievements_config_model.h"

#include "data/records/store_info.h"

namespace glitzway::data {

void AchievementsConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("achievementId", achievementId);
    fields("progress", progress);
    fields("store", store);
}

std::string AchievementsConfigData::ToLogString() const {
    return fmt::format("{{ Achievement: id:{} name:{} achievementId:{}progress:{} store:{}}}", id, name, achievementId,
                       progress, store);
}

// Every store type but Google counts as "ios".
std::string AchievementsConfigModel::GetStoreType() {
    return StoreInfo::CurrentStoreType() == StoreType::Google ? "google" : "ios";
}

std::string AchievementsConfigModel::GetAchievementId(std::string_view achievementName) const {
    const std::string store = GetStoreType();
    for (const AchievementsConfigData& row : _configs) {
        // The first fitting row wins. If a row for "all" stands before one for "google" with the
        // same name, the former's id is returned, so the order of rows matters.
        if (row.name == achievementName && (row.store == store || row.store == "all")) return row.achievementId;
    }
    return {};
}

}  // namespace glitzway::data

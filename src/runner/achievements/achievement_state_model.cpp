/*
 * Keeps the progress records in one list, from which the other stored forms are rebuilt whenever
 * the state is described.
 */
#include "runner/achievements/achievement_state_model.h"

#include <algorithm>

#include "data/records/lookup.h"

namespace glitzway::runner {

void AchievementTrackerData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("progress", progress);
    fields("isDone", isDone);
}

void AchievementStateData::Describe(engine::Fields& fields) {
    engine::Members<AchievementTrackerData> byName;
    std::vector<std::string> names;
    for (const AchievementTrackerData& record : achievementValues) {
        byName.emplace_back(record.id, record);
        names.push_back(record.id);
    }
    // Computed afresh from the list, so neither can drift from it.
    fields.Computed("achievements", byName);
    fields.Computed("achievementKeys", names);
    fields("achievementValues", achievementValues);
}

AchievementTrackerData& AchievementStateModel::GetAchievementTrackerData(const std::string& name) {
    std::vector<AchievementTrackerData>& records = _data.achievementValues;
    // Searches anew at each call, because adding a record or saving can invalidate an earlier
    // iterator.
    auto find = [&] { return std::ranges::find(records, name, &AchievementTrackerData::id); };
    if (find() == records.end()) {
        records.push_back({name});
        Save();
    }
    // A save after a failed load reads the row again, and so may have dropped the new record.
    return find() != records.end() ? *find() : records.emplace_back(name);
}

// Unlike `GetAchievementTrackerData`, this creates and saves nothing: an unknown name reads as
// progress 0 and not done.
AchievementTrackerData AchievementStateModel::Stored(std::string_view name) const {
    return data::CopyOf(data::FindBy(_data.achievementValues, &AchievementTrackerData::id, name))
        .value_or(AchievementTrackerData());
}

}  // namespace glitzway::runner

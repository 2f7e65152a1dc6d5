#pragma once

#include <string>
#include <vector>

#include "data/models/state_model.h"

namespace glitzway::runner {

struct AchievementTrackerData {
    /// The achievement's name.
    std::string id;
    int progress = 0;
    bool isDone = false;

    void Describe(engine::Fields& fields);
};

/// The stored row also has the records by name, and the names alone. Both are written from this one list.
struct AchievementStateData {
    static constexpr std::string_view GetStateName() { return "achievementState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const { return fmt::format("[achievements={}]", achievementValues.size()); }

    std::vector<AchievementTrackerData> achievementValues;
};

class AchievementStateModel : public data::StateModel<AchievementStateData> {
public:
    /// The record itself, which is made and saved if it is new. Change it at once, and do not keep it.
    AchievementTrackerData& GetAchievementTrackerData(const std::string& name);
    bool SaveAchievementProgress() { return Save(); }
    int GetAchievementProgress(std::string_view name) const { return Stored(name).progress; }
    bool GetAchievementStatus(std::string_view name) const { return Stored(name).isDone; }

private:
    AchievementTrackerData Stored(std::string_view name) const;
};

}  // namespace glitzway::runner

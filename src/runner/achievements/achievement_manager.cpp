#include "runner/achievements/achievement_manager.h"

#include "data/records/game_element_data.h"

namespace glitzway::runner {

namespace {

constexpr std::string_view kTrackedStore = "google";
constexpr double kReached = 100;

}  // namespace

void AchievementManager::Inject(engine::Injector& inject) {
    inject(_achievementsConfigModel, _achievementsStateModel, _socialService, _matchEndSignal);
}

void AchievementManager::PostConstruct() {
    for (const data::AchievementsConfigData& row : _achievementsConfigModel->GetAllConfigs()) {
        if (row.store == kTrackedStore && !_achievementsStateModel->GetAchievementTrackerData(row.name).isDone)
            _trackers[row.name] = row;
    }
    engine::LogWarning("Tracking achievements count: {}", _trackers.size());
    _matchEndSignal->AddListener({this, &AchievementManager::OnMatchEnd});
}

bool AchievementManager::IncreaseProgress(const std::string& key, int progress) {
    return SetProgress(key, data::SaturatingSum(_achievementsStateModel->GetAchievementProgress(key), progress));
}

bool AchievementManager::SetProgress(const std::string& key, int progress) {
    auto tracker = _trackers.find(key);
    if (tracker == _trackers.end()) {
        engine::LogWarning("{}: Key not found.", key);
        return false;
    }
    AchievementTrackerData& record = _achievementsStateModel->GetAchievementTrackerData(key);
    record.progress = progress;
    if (progress < tracker->second.progress) return true;

    record.isDone = true;
    std::string achievementId = tracker->second.achievementId;
    _trackers.erase(tracker);
    engine::LogWarning("Achievement Reached: {}", record.id);
    _socialService->ReportProgress(achievementId, kReached);
    return true;
}

bool AchievementManager::Complete(const std::string& key) {
    return SetProgress(key, _trackers.contains(key) ? _trackers[key].progress : 0);
}

}  // namespace glitzway::runner

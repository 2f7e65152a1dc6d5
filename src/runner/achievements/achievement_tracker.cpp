/*
 * Writes progress into the shared record and finishes the achievement once its target is met.
 * Every way of making progress ends in the same check.
 */
#include "runner/achievements/achievement_tracker.h"

#include "data/records/game_element_data.h"
#include "engine/injection/injector.h"
#include "runner/achievements/achievement_manager.h"

namespace glitzway::runner {

namespace {

constexpr double kReached = 100;

}  // namespace

void AchievementTracker::Inject(engine::Injector& inject) {
    inject(_achievementManager, _achievementsStateModel);
}

void AchievementTracker::IncreaseProgress(social::ISocialService& service, int progress) {
    SetProgress(service, data::SaturatingSum(_achievementsStateModel->GetAchievementProgress(config.name), progress));
}

void AchievementTracker::SetProgress(social::ISocialService& service, int progress) {
    // Replaces the count rather than adding to it, so a lower value takes progress back.
    _achievementsStateModel->GetAchievementTrackerData(config.name).progress = progress;
    CheckDoneAndReport(service);
}

void AchievementTracker::CheckDoneAndReport(social::ISocialService& service) {
    AchievementTrackerData& data = _achievementsStateModel->GetAchievementTrackerData(config.name);
    // With a target of 50, a count of 49 stops here and 50 goes on.
    if (data.progress < config.progress) return;
    data.isDone = true;
    // Copied, because the tracker's own `config` may be gone after the removal below.
    const std::string name = data.id;
    const std::string achievementId = config.achievementId;
    // This may be the last reference to the tracker: nothing of it is touched afterwards.
    engine::Injected<AchievementManager> manager = _achievementManager;
    manager->RemoveTrackerById(name);
    engine::LogWarning("Achievement Reached: {}", name);
    service.ReportProgress(achievementId, kReached);
}

}  // namespace glitzway::runner

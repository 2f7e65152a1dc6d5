/*
 * Builds a tracker for each open achievement of one store, and passes progress to it by name. A
 * tracker takes itself out of the map once its target is reached, after which its name counts as
 * unknown.
 */
#include "runner/achievements/achievement_manager.h"

#include "data/database/unit_of_work.h"
#include "engine/injection/injector.h"

namespace glitzway::runner {

namespace {

constexpr std::string_view kTrackedStore = "google";

}  // namespace

void AchievementManager::Inject(engine::Injector& inject) {
    inject(_achievementsConfigModel, _achievementsStateModel, _socialService, _matchEndSignal);
    _binder = &inject.binder();
}

void AchievementManager::PostConstruct() {
    // Trackers that already exist are kept if this runs again.
    if (_trackers.empty()) {
        // Each tracker saves its record as it starts: one write to the disk for all of them.
        data::UnitOfWork work(*_achievementsStateModel);
        for (const data::AchievementsConfigData& row : _achievementsConfigModel->GetAllConfigs()) {
            // The store is tested first because looking up the record creates it: rows of other
            // stores get none.
            if (row.store != kTrackedStore || _achievementsStateModel->GetAchievementTrackerData(row.name).isDone)
                continue;
            engine::Injected<AchievementTracker> tracker;
            engine::Injector inject(*_binder);
            inject(tracker);
            // Needed before any progress arrives, as the tracker finds its record and target
            // through it.
            tracker->config = row;
            _trackers[row.name] = tracker;
        }
    }
    engine::LogWarning("Tracking achievements count: {}", _trackers.size());
    _matchEndSignal->AddListener({this, &AchievementManager::OnMatchEnd});
}

engine::Injected<AchievementTracker> AchievementManager::Tracker(const std::string& key) {
    auto tracker = _trackers.find(key);
    if (tracker != _trackers.end()) return tracker->second;
    engine::LogWarning("{}: Key not found.", key);
    return {};
}

bool AchievementManager::IncreaseProgress(const std::string& key, int progress) {
    // This copy keeps the tracker alive while it removes itself from the map during the call. The
    // answer is therefore still true for the step that completes it.
    engine::Injected<AchievementTracker> tracker = Tracker(key);
    if (tracker) tracker->IncreaseProgress(*_socialService, progress);
    return bool(tracker);
}

bool AchievementManager::SetProgress(const std::string& key, int progress) {
    engine::Injected<AchievementTracker> tracker = Tracker(key);
    if (tracker) tracker->SetProgress(*_socialService, progress);
    return bool(tracker);
}

bool AchievementManager::Complete(const std::string& key) {
    engine::Injected<AchievementTracker> tracker = Tracker(key);
    if (tracker) tracker->Complete(*_socialService);
    return bool(tracker);
}

}  // namespace glitzway::runner

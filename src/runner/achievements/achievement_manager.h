#pragma once

#include <functional>
#include <map>

#include "data/match/match_signals.h"
#include "data/progress/achievements_config_model.h"
#include "runner/achievements/achievement_state_model.h"
#include "runner/achievements/achievement_tracker.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::runner {

/// Counts towards the achievements that are still open, by name, and reports each to the games service as it is
/// reached. The counts are saved at the end of every match.
class AchievementManager : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    /// False, with a warning, for an achievement that is unknown or reached already.
    bool IncreaseProgress(const std::string& key, int progress);
    bool SetProgress(const std::string& key, int progress);
    bool Complete(const std::string& key);
    bool RemoveTracker(const AchievementTracker& tracker) { return RemoveTrackerById(tracker.config.name); }
    bool RemoveTrackerById(const std::string& id) { return _trackers.erase(id) > 0; }

private:
    /// Empty, with the warning, when no tracker has that name.
    engine::Injected<AchievementTracker> Tracker(const std::string& key);
    void OnMatchEnd() { _achievementsStateModel->SaveAchievementProgress(); }

    engine::Injected<data::AchievementsConfigModel> _achievementsConfigModel;
    engine::Injected<AchievementStateModel> _achievementsStateModel;
    engine::Injected<social::ISocialService> _socialService;
    engine::Injected<data::MatchEndSignal> _matchEndSignal;
    engine::InjectionBinder* _binder = nullptr;
    /// Their records stay with the state model, so a reload loses nothing.
    std::map<std::string, engine::Injected<AchievementTracker>> _trackers;
};

}  // namespace glitzway::runner

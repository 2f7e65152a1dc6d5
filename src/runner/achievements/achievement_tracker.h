#pragma once

#include "data/progress/achievements_config_model.h"
#include "engine/injection/injectable.h"
#include "runner/achievements/achievement_state_model.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::runner {

class AchievementManager;

/// The live progress of one achievement that is not reached yet. Its count is the state model's record, so a save
/// keeps it; once the target is reached the tracker reports it, and the manager lets go of it.
class AchievementTracker : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    void IncreaseProgress(social::ISocialService& service, int progress);
    void SetProgress(social::ISocialService& service, int progress);
    void Complete(social::ISocialService& service) { SetProgress(service, config.progress); }
    void CheckDoneAndReport(social::ISocialService& service);

    data::AchievementsConfigData config;

private:
    engine::Injected<AchievementManager> _achievementManager;
    engine::Injected<AchievementStateModel> _achievementsStateModel;
};

}  // namespace glitzway::runner

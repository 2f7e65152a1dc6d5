/*
 * Binds the running game itself: its tuning, map, track and level configuration, the player's
 * state, and achievements. All of it is bound when the game context is set up, yet as
 * cross-context bindings that the main context sees too. Two models also answer interfaces owned
 * by lower layers.
 */
#include "app/bindings/layer_bindings.h"
#include "runner/achievements/achievement_manager.h"
#include "runner/achievements/achievement_state_model.h"
#include "runner/achievements/achievement_tracker.h"
#include "runner/config/level_config_model.h"
#include "runner/config/tuning_config_models.h"
#include "runner/pacing/interstitial_checker.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "runner/runner_types.h"
#include "runner/track/track_config.h"
#include "runner/triggers/interaction_manager.h"

namespace glitzway::app {
namespace {

using namespace runner;

class RunnerLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override { RegisterRunnerTypes(types); }

    void BindGameContext(Wiring& game) const override {
        game.Share<CoreGameConfigModel, GameConfigModel, PlayerControllerConfigModel, MapConfigModel>();
        // The first argument is the class to build and the rest are keys. The class is repeated as
        // a key so that LevelConfigModel and data::IGameLevels both lead to one instance.
        game.ShareAs<LevelConfigModel, LevelConfigModel, data::IGameLevels>();
        game.Share<TrackSegmentConfigModel, ScenerySetConfigModel, InteractionConfigModel, InteractionManager>();
        // Monetization code can ask for IPlayerLevel without knowing the runner's model, but this
        // binding is there only once the game context has been bound.
        game.ShareAs<PlayerStateModel, PlayerStateModel, monetization::IPlayerLevel>();
        game.Share<AchievementStateModel, AchievementManager, InterstitialChecker, SignalBlackboardHax>();
        game.ShareTransient<AchievementTracker>();
    }
};

}  // namespace

const LayerBindings& RunnerBindings() {
    static const RunnerLayer layer;
    return layer;
}

}  // namespace glitzway::app

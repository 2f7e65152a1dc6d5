#include "app/bindings/layer_bindings.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/track/track_config.h"
#include "runner/track/track_types.h"
#include "runner/triggers/interaction_manager.h"

namespace glitzway::app {
namespace {

using namespace runner;

class RunnerLayer : public LayerBindings {
public:
    void RegisterTypes(engine::TypeRegistry& types) const override {
        RegisterTrackTypes(types);
        types.AddComponents<PlayerController, PowerupManager>();
    }

    void BindGameContext(Wiring& game) const override {
        game.Share<TrackSegmentConfigModel, ScenerySetConfigModel, InteractionConfigModel, InteractionManager>();
    }
};

}  // namespace

const LayerBindings& RunnerBindings() {
    static const RunnerLayer layer;
    return layer;
}

}  // namespace glitzway::app

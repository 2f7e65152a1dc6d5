/*
 * Registers the runner's component types with the registry it is given, in one call. The track's
 * types come from their own function. The rest are added here in groups: the event managers with
 * the run itself, then the player, power-ups and chasers, then the camera's.
 */
#include "runner/runner_types.h"

#include "runner/camera/animation_event_trigger.h"
#include "runner/camera/camera_render_manager.h"
#include "runner/camera/overhead_fade.h"
#include "runner/camera/victory_sequence.h"
#include "runner/chasers/game_chaser_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track_types.h"

namespace glitzway::runner {

void RegisterRunnerTypes(engine::TypeRegistry& types) {
    RegisterTrackTypes(types);
    types.AddComponents<CoreEventManager, GameEventManager, GameRuntime>();
    types.AddComponents<PlayerController, PowerupManager, GameChaserController>();
    types.AddComponents<CameraController, CamRenderSubscriber, AnimationEventTrigger, VictorySequence, OverheadFade>();
}

}  // namespace glitzway::runner

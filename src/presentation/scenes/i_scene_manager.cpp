#include "presentation/scenes/i_scene_manager.h"

namespace glitzway::presentation {

engine::Coroutine ISceneManager::PreloadActions(PreloadList actions, bool honourWaits) {
    for (const core::ActionPtr& action : actions) {
        for (engine::Coroutine routine = action->Run(); routine.Step();) {
            if (honourWaits) co_yield routine.current();
        }
    }
}

}  // namespace glitzway::presentation

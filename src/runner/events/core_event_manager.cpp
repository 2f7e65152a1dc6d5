/*
 * Sets up the run's bus and passes the loader's departure for the map on as levelUnload.
 */
#include "runner/events/core_event_manager.h"

#include "presentation/loading/level_loader.h"

namespace glitzway::runner {

void CoreEventManager::Awake() {
    // A second bus leaves before it subscribes, so the first stays the one that relays.
    if (Events) return engine::Destroy(gameObject());
    Events = this;
    presentation::LevelLoader::LeavingForMap() += {this, [this] { levelUnload(); }};
}

}  // namespace glitzway::runner

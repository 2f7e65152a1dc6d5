/*
 * Builds one handler for each power-up type except NONE, and passes pausing, resuming,
 * deactivation and the late tick on to all of them.
 */
#include "runner/powerups/core_powerup_manager.h"

#include <algorithm>
#include <stdexcept>

namespace glitzway::runner {

CorePowerupManager::CorePowerupManager() {
    for (PowerupType type : engine::EnumValues<PowerupType>()) {
        if (type != PowerupType::NONE) _handlers.emplace_back(type);
    }
}

// The list is filled only in the constructor, so the returned reference holds for as long as the
// manager stays in place.
PowerupHandler& CorePowerupManager::handler(PowerupType type) {
    const auto found = std::ranges::find(_handlers, type, &PowerupHandler::type);
    if (found == _handlers.end()) throw std::out_of_range(fmt::format("There is no power-up {}", type));
    return *found;
}

void CorePowerupManager::DeactivateAll() {
    for (PowerupHandler& each : _handlers) each.Deactivate();
}

void CorePowerupManager::PauseAll() {
    for (PowerupHandler& each : _handlers) each.Pause();
}

void CorePowerupManager::ResumeAll() {
    for (PowerupHandler& each : _handlers) each.Resume();
}

void CorePowerupManager::LateUpdate() {
    for (PowerupHandler& each : _handlers) each.Tick();
}

}  // namespace glitzway::runner

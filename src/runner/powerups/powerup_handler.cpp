/*
 * Moves one power-up's timer between inactive, active and paused, and reports its start and end as
 * events; time runs down only while it is active.
 */
#include "runner/powerups/powerup_handler.h"

#include "engine/base/time.h"
#include "runner/events/core_event_manager.h"

namespace glitzway::runner {

void PowerupHandler::Activate(float duration) {
    _timer = duration;
    _state = State::Active;
    CoreEventManager::Events->powerupCollected(_type);
}

void PowerupHandler::Deactivate() {
    if (_state == State::Inactive) return;
    // Set before the event, so that a listener who asks for the state finds it inactive already. A
    // second call then fires nothing.
    _state = State::Inactive;
    CoreEventManager::Events->powerupExpired(_type);
}

void PowerupHandler::Pause() {
    if (_state == State::Active) _state = State::Paused;
}

void PowerupHandler::Resume() {
    if (_state == State::Paused) _state = State::Active;
}

void PowerupHandler::Tick() {
    if (_state != State::Active) return;
    _timer -= engine::Time::deltaTime();
    if (_timer <= 0) Deactivate();
}

}  // namespace glitzway::runner

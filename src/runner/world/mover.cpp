/*
 * Steps a list of movables each time Move is called. Entries join through Add and leave through
 * Remove, or all together when an event handler empties the list. The revive handler is subscribed
 * only from a death until the next revive or restart.
 */
#include "runner/world/mover.h"

#include <utility>

#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"

namespace glitzway::runner {

void Mover::Subscribe() {
    GameEventManager::Events->playerDeath += {this, &Mover::OnPlayerDeath};
    GameEventManager::Events->objectiveStarReached += {this, &Mover::OnStarReached};
    GameEventManager::Events->endIdle += {this, &Mover::StopAll};
    CoreEventManager::Events->levelRestart += {this, &Mover::StopAwaitingRevive};
}

void Mover::Add(IMovable& movable) {
    const engine::Ref<IMovable> added = movable;
    if (std::ranges::count(_movables, added) == 0) _movables.push_back(added);
}

void Mover::Remove(IMovable& movable) {
    std::erase_if(_movables, [&](const engine::Ref<IMovable>& listed) { return !listed || listed.get() == &movable; });
}

void Mover::Move() {
    for (const engine::Ref<IMovable>& movable : _movables) movable->Move();
}

void Mover::OnPlayerDeath(PlayerController&) {
    StopAll();
    // Dropped before it is added, so a second death without a revive still leaves one
    // subscription.
    StopAwaitingRevive();
    GameEventManager::Events->playerRevive += {this, &Mover::OnPlayerRevive};
}

void Mover::OnPlayerRevive(PlayerController&) {
    StopAwaitingRevive();
    // The list is emptied first: Clear can switch an object off, and its OnDisable would then call
    // Remove on the list in mid-loop.
    for (const engine::Ref<IMovable>& movable : std::exchange(_movables, {})) movable->Clear();
}

void Mover::OnStarReached(int star) {
    if (star == 3) StopAll();
}

void Mover::StopAwaitingRevive() {
    GameEventManager::Events->playerRevive -= {this, &Mover::OnPlayerRevive};
}

}  // namespace glitzway::runner

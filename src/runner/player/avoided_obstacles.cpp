/*
 * Keeps two lists of obstacles that may have been avoided and turns them into events. A detector
 * files each obstacle it meets under jump or roll, contacts of the body strike it out again, and
 * the controller's late update reports what is left. The jump list fills between takeoff and
 * landing, and the landing drops what has not been passed by then.
 */
#include "runner/player/avoided_obstacles.h"

#include <utility>

#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"

namespace glitzway::runner {

using engine::Collider;
using engine::Ref;

void AvoidedObstacles::Describe(engine::Fields& fields) {
    fields("jumpOverStatsDetector", _jumpOverStatsDetector);
    fields("rollUnderStatsDetector", _rollUnderStatsDetector);
}

void AvoidedObstacles::BeginJump(Ref<Collider> from) {
    _jumpOverStatsDetector->SetEnabled(true);
    _jumpStartCollider = from;
}

void AvoidedObstacles::EndJump() {
    _jumpOverStatsDetector->SetEnabled(false);
    _potentialJumpOver.clear();
}

bool AvoidedObstacles::isWatchingBelow() const {
    return _jumpOverStatsDetector->enabled();
}

void AvoidedObstacles::SetRolling(bool rolling) {
    _rollUnderStatsDetector->SetEnabled(rolling);
}

void AvoidedObstacles::Reset() {
    EndJump();
    SetRolling(false);
}

void AvoidedObstacles::OnDetected(const Collider& detector, Collider& obstacle) {
    if (&detector == _rollUnderStatsDetector.get()) {
        _rollAvoidStack.emplace_back(obstacle);
    } else if (&obstacle == _jumpStartCollider.get()) {
        // Skipped once only: a later detection of the same obstacle in this jump is filed as a
        // candidate.
        _jumpStartCollider = nullptr;
    } else {
        _potentialJumpOver.emplace_back(obstacle);
    }
}

void AvoidedObstacles::OnTouched(Collider& obstacle) {
    std::erase(_potentialJumpOver, Ref(obstacle));
}

void AvoidedObstacles::OnCrashedInto(Collider& obstacle) {
    std::erase(_rollAvoidStack, Ref(obstacle));
}

void AvoidedObstacles::Report(const Collider& body) {
    // Runs from the back, so erasing entry 1 of 3 moves only entry 2, which has been looked at
    // already.
    for (std::size_t i = _potentialJumpOver.size(); i-- > 0;) {
        const Ref<Collider> obstacle = _potentialJumpOver[i];
        // An obstacle that ends at z 10 counts once the body's rear is beyond 10; at exactly 10 it
        // waits.
        if (obstacle->bounds().max().z >= body.bounds().min().z) continue;
        _potentialJumpOver.erase(_potentialJumpOver.begin() + static_cast<std::ptrdiff_t>(i));
        CoreEventManager::Events->obstacleJumpAvoided(*obstacle);
    }
    // No position is compared here, so a crash must strike its obstacle out before the next
    // report.
    for (const Ref<Collider>& obstacle : _rollAvoidStack) CoreEventManager::Events->obstacleRollAvoided(*obstacle);
    _rollAvoidStack.clear();
}

}  // namespace glitzway::runner

/*
 * Brings obstacles and bouncers down their lane towards the runner. Initialize sets one back by
 * its start offset, Trigger looks up the lane's waypoint, and Move then follows that waypoint
 * backwards at a share of the run's speed. MovingObstacle is stepped by the track's mover, while
 * MovingBouncer steps itself from Update and stops on the run's events. The waypoint doubles as
 * the mark of having set off, and lasts until ResetFromPool.
 */
#include "runner/world/moving_obstacle.h"

#include "engine/physics/collider.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"
#include "runner/triggers/triggers.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {

template <class Base>
void Moving<Base>::Describe(engine::Fields& fields) {
    Base::Describe(fields);
    fields("triggerDistance", _triggerDistance);
    fields("speedMultiplier", _speedMultiplier);
}

template <class Base>
void Moving<Base>::SetupComponents() {
    Base::SetupComponents();
    _trigger = this->gameObject().template GetComponentInChildren<ObstacleTrigger>(engine::Search::IncludeInactive);
}

template <class Base>
void Moving<Base>::ResetFromPool() {
    Base::ResetFromPool();
    _globalLaneWaypoint = nullptr;
    if (_trigger) _trigger->ResetPosition();
}

template <class Base>
engine::Vec3 Moving<Base>::startOffset() const {
    // The half-depth puts its front, not its middle, at the meeting place. With distance 5,
    // multiplier 2 and half-depth 1 it waits 11 ahead; while the runner covers 5 it covers 10,
    // which leaves its middle 1 beyond the place.
    return engine::kForward * (_speedMultiplier * _triggerDistance + this->selfCollider().bounds().extents.z);
}

template <class Base>
void Moving<Base>::Initialize() {
    this->transform().Translate(startOffset());
}

template <class Base>
void Moving<Base>::Trigger(engine::Collider& other, float compensation) {
    // Without an animator the base is skipped, and its sound with it; the collider needs no
    // switching on, as Start leaves it alone.
    if (this->selfAnimator()) Base::Trigger(other, 0);
    _globalLaneWaypoint = Track::instance->laneWaypoint(this->lane());
    this->transform().Translate(engine::kForward * compensation);
    StartMoving();
}

template <class Base>
void Moving<Base>::Move() {
    const float step = _speedMultiplier * GameRuntime::Runtime->modifiedSpeed() * engine::Time::deltaTime();
    engine::Transform& self = this->transform();
    self.SetPosition(_globalLaneWaypoint->GetPosition(self.position(), step, Direction::BACKWARDS));
}

template class Moving<TriggerableObstacle>;
template class Moving<Bouncer>;

void MovingObstacle::StartMoving() {
    Track::instance->obstacleMover().Add(*this);
}

void MovingObstacle::OnDisable() {
    Moving::OnDisable();
    if (Track::instance) Track::instance->obstacleMover().Remove(*this);
}

void MovingObstacle::CollisionEnter(engine::Collider& detector, engine::Collider& other) {
    const engine::Ref<Pickup> pickup = other.GetComponent<Pickup>();
    if (pickup && other.transform().parent().get() != &transform()) pickup->EnterBounceState(detector);
}

void MovingBouncer::Start() {
    // Outside a run, as when an author looks at the template alone, there is nothing to listen to.
    if (!GameEventManager::Events) return;
    GameEventManager& events = *GameEventManager::Events;
    events.playerDeath += {this, &MovingBouncer::OnPlayerDeath};
    events.playerRevive += {this, &MovingBouncer::OnPlayerRevive};
    events.objectiveStarReached += {this, &MovingBouncer::OnStarReached};
    events.endIdle += {this, &MovingBouncer::Stop};
}

void MovingBouncer::ResetFromPool() {
    Moving::ResetFromPool();
    // The waypoint that Move dereferences has just been cleared, so _moving must not stay true
    // into the next use.
    Stop();
}

void MovingBouncer::Update() {
    Obstacle::Update();
    if (_moving) Move();
}

void MovingBouncer::OnPlayerRevive(PlayerController&) {
    // A death stops the bouncer but keeps its waypoint, so one halted in the lane still goes,
    // while one not yet triggered stays.
    if (hasSetOff()) Clear();
}

void MovingBouncer::OnStarReached(int star) {
    if (star == 3) Stop();
}

}  // namespace glitzway::runner

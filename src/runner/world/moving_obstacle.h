#pragma once

#include "runner/world/mover.h"
#include "runner/world/obstacle.h"

namespace glitzway::runner {

class ObstacleTrigger;

/// Makes a triggerable obstacle come towards the runner. It waits far enough up its lane that its front meets the
/// runner where the segment places it, at any speed; that stretch of the lane has to be empty.
template <class Base>
class Moving : public Base, public IMovable {
public:
    void Describe(engine::Fields& fields) override;
    /// Its collider is on from the beginning.
    void Start() override {}
    void ResetFromPool() override;
    void Initialize() override;
    void Trigger(engine::Collider& other, float compensation) override;

    void Move() override;
    void Clear() override { this->gameObject().SetActive(false); }
    float GetTriggerDistance() const override { return _triggerDistance; }
    engine::Vec3 startOffset() const override;

    /// Its speed as a share of the runner's.
    float speedMultiplier() const { return _speedMultiplier; }
    float oncomingShare() const override { return _speedMultiplier; }
    /// Whether it has been triggered since it was placed.
    bool hasSetOff() const { return static_cast<bool>(_globalLaneWaypoint); }

protected:
    void SetupComponents() override;
    virtual void StartMoving() = 0;

private:
    float _triggerDistance = 5;
    float _speedMultiplier = 1;
    engine::Ref<ObstacleTrigger> _trigger;
    engine::Ref<Waypoint> _globalLaneWaypoint;
};

/// Oncoming traffic, stepped by the track's mover. Its detectors knock pickups up out of its way.
class MovingObstacle final : public Moving<TriggerableObstacle>, public ICollisionListener {
public:
    void OnDisable() override;
    void CollisionEnter(engine::Collider& detector, engine::Collider& other) override;

private:
    void StartMoving() override;
};

/// An oncoming bouncer. It steps itself, and one that has set off is gone after a revive.
class MovingBouncer final : public Moving<Bouncer> {
public:
    void Start() override;
    void ResetFromPool() override;

private:
    void Update() override;
    void StartMoving() override { _moving = true; }
    void Stop() { _moving = false; }
    void OnPlayerDeath(PlayerController&) { Stop(); }
    void OnPlayerRevive(PlayerController&);
    void OnStarReached(int star);

    bool _moving = false;
};

extern template class Moving<TriggerableObstacle>;
extern template class Moving<Bouncer>;

}  // namespace glitzway::runner

#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "runner/player/death_type.h"
#include "runner/world/component_pool.h"
#include "runner/world/interactable.h"

namespace glitzway::runner {

class Waypoint;

/// Something in the way. The `Waypoint` on its object gives the height of its top; the runner settles what a contact
/// means.
class Obstacle : public InteractablePoolable {
public:
    /// Of the templates under "Obstacles/". The track empties it when it comes and when it goes.
    static ComponentPool<Obstacle>& Pool();
    /// Inactive until `ResetFromPool`. Empty when there is no such template.
    static engine::Ref<Obstacle> Create(std::string_view id) { return Pool().Obtain(id); }
    static void FreeToPool(Obstacle& obstacle) { Pool().Free(obstacle); }
    static void ReleasePool() { Pool().Clear(); }
    /// Those that the runner rolls under, while they are active and enabled, in no particular order.
    static const std::vector<engine::Ref<Obstacle>>& Overheads();

    void Describe(engine::Fields& fields) override;
    void ResetFromPool() override;
    void SetLane(Lane lane) override;

    Waypoint& waypoint() const { return *_waypoint; }

    DeathType deathType = DeathType::NORMAL;
    /// Running into its front does no harm.
    bool noFrontalInteraction = false;

protected:
    void SetupComponents() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Waypoint> _waypoint;
    /// The trigger volumes and detectors below it, which a revive switches off.
    std::vector<engine::Ref<engine::GameObject>> _sensors;
    /// Frames until its collider comes on; 0 for never.
    int _collisionDecayFrameCount = 0;
};

/// Leads up to a roof.
class RampObstacle final : public Obstacle {
public:
    /// Restarts its animation. The contact with the runner goes on.
    void OnRamp();
};

/// Waits for the runner to enter its `ObstacleTrigger`. Until the first time, its collider is off.
class TriggerableObstacle : public Obstacle {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// `compensation` is how far the runner still was from the volume: negative, since it has already entered.
    virtual void Trigger(engine::Collider& other, float compensation);

private:
    engine::SoundName _triggerSound;
};

/// Keeps its trigger volume a fixed time ahead of it, whatever the run's speed.
class TimedTriggerableObstacle final : public TriggerableObstacle {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize() override;

private:
    float _timeOffset = 0;
    engine::Ref<engine::Transform> _triggerObject;
};

/// Launches the runner who touches it.
class Bouncer : public TriggerableObstacle {
public:
    void Describe(engine::Fields& fields) override;

    float jumpHeight = 1;
    /// Of the rise.
    float jumpDuration = 1;
};

}  // namespace glitzway::runner

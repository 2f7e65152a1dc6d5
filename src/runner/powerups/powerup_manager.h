#pragma once

#include <vector>

#include "runner/powerups/core_powerup_manager.h"
#include "runner/world/interactable.h"

namespace glitzway::engine {
class CapsuleCollider;
}

namespace glitzway::runner {

class Pickup;

/// The runner's power-ups and the two fields around it. The magnet field always draws coins in, and is much wider
/// during the magnet; the doubler field exists only during the doubler, and makes coins grow. A coin stays caught
/// until it is collected or recycled.
class PowerupManager final : public CorePowerupManager, public ICollisionListener {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    void ActivatePowerup(PowerupType type, float duration) override;
    /// Also hides the coins that are caught.
    void DeactivateAll() override;
    void CollisionEnter(engine::Collider& detector, engine::Collider& other) override;
    /// Lets go of a pickup that has been collected or recycled.
    void Release(Pickup& pickup);

private:
    using Coins = std::vector<engine::Ref<engine::Transform>>;

    void LateUpdate() override;
    void Subscribe();
    void OnPowerupExpired(PowerupType type);
    void ApplyShoesShape();
    void PullCoins();
    void GrowCoins();

    engine::Ref<engine::CapsuleCollider> _magnetField;
    engine::Ref<engine::Collider> _doubleField;
    Coins _magnetAffectedObjects;
    Coins _doubleAffectedObjects;
    float _cachedRadius = 0;
    float _cachedHeight = 0;
};

}  // namespace glitzway::runner

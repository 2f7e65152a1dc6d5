#pragma once

#include <vector>

#include "engine/base/object.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
class Collider;
}

namespace glitzway::runner {

/// Finds the obstacles that the runner jumps over or rolls under, with one detector below its feet and one above its
/// rolling body. An obstacle that the body touches does not count.
class AvoidedObstacles {
public:
    void Describe(engine::Fields& fields);

    /// `from` is the obstacle that the runner stood on, if any, which is not jumped over.
    void BeginJump(engine::Ref<engine::Collider> from);
    void EndJump();
    bool isWatchingBelow() const;
    void SetRolling(bool rolling);
    void Reset();

    void OnDetected(const engine::Collider& detector, engine::Collider& obstacle);
    void OnTouched(engine::Collider& obstacle);
    void OnCrashedInto(engine::Collider& obstacle);

    /// Fires `obstacleJumpAvoided` for what now lies behind the body, and `obstacleRollAvoided`.
    void Report(const engine::Collider& body);

private:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;

    engine::Ref<engine::Collider> _jumpOverStatsDetector;
    engine::Ref<engine::Collider> _rollUnderStatsDetector;
    engine::Ref<engine::Collider> _jumpStartCollider;
    Colliders _potentialJumpOver;
    Colliders _rollAvoidStack;
};

}  // namespace glitzway::runner

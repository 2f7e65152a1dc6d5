#pragma once

#include "engine/scene/layers.h"
#include "runner/world/interactable.h"

namespace glitzway::runner {

/// Passes the contacts of the collider on its object to a listener elsewhere. Only entries are filtered by layer.
///
///     CollisionDetector: {target: .., InteractionLayerMask: [Pickup], detectExit: true}
class CollisionDetector final : public Interactable {
public:
    void Describe(engine::Fields& fields) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<ICollisionListener> target;
    engine::LayerMask InteractionLayerMask;
    bool detectStay = false;
    bool detectExit = false;
};

}  // namespace glitzway::runner

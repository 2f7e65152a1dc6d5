/*
 * Relays trigger contacts to `target`, with the detector's own collider first and the other one
 * second. Stays and exits depend on their switches alone, so a listener may get an exit for a
 * collider whose entry the mask held back.
 */
#include "runner/triggers/collision_detector.h"

#include "engine/physics/collider.h"

namespace glitzway::runner {

void CollisionDetector::Describe(engine::Fields& fields) {
    fields("target", target);
    fields("InteractionLayerMask", InteractionLayerMask);
    fields("detectStay", detectStay);
    fields("detectExit", detectExit);
}

void CollisionDetector::OnTriggerEnter(engine::Collider& other) {
    if (InteractionLayerMask.Has(other.gameObject().layer())) target->CollisionEnter(selfCollider(), other);
}

void CollisionDetector::OnTriggerStay(engine::Collider& other) {
    if (detectStay) target->CollisionStay(selfCollider(), other);
}

void CollisionDetector::OnTriggerExit(engine::Collider& other) {
    if (detectExit) target->CollisionExit(selfCollider(), other);
}

}  // namespace glitzway::runner

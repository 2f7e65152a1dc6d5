/*
 * Looks up the parts of a touchable object when it is loaded, and readies a pooled one for each
 * new use. `Interact` and `ResetFromPool` rely on the parts that `SetupComponents` stored, so that
 * has to run before them.
 */
#include "runner/world/interactable.h"

#include "engine/animation/animator.h"
#include "engine/animation/idle_motions.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/triggers/interaction_config.h"
#include "runner/world/road_ahead.h"

namespace glitzway::runner {

using engine::Search;

void Interactable::SetupComponents() {
    _selfCollider = gameObject().GetComponentInChildren<engine::Collider>(Search::IncludeInactive);
}

void InteractablePoolable::Awake() {
    RoadAhead::Place(*this);
}

void InteractablePoolable::OnDestroy() {
    RoadAhead::Remove(*this);
}

void InteractablePoolable::SetupComponents() {
    Interactable::SetupComponents();
    // The search takes in inactive objects, since a pooled instance may be hidden when it is set
    // up.
    _animator = gameObject().GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    _visual = transform().GetChild(0);
    // Keeps a repeated setup from listing the models twice.
    _models.clear();
    for (const engine::Ref<engine::MeshRenderer>& renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>(Search::IncludeInactive))
        _models.push_back({renderer, static_cast<bool>(renderer->GetComponent<engine::Spin>())});
}

void InteractablePoolable::Interact(const InteractionDescription& description, IInteractable& other) {
    if (!description.otherEffect.empty()) CoreEventManager::Events->requestParticle(description, *this, other);
    // The particle and the animation do not depend on each other, and an empty name skips its own.
    if (!description.otherAnimationName.empty() && _animator) _animator->SetTrigger(description.otherAnimationName);
}

void InteractablePoolable::ResetFromPool() {
    RoadAhead::Place(*this);
    gameObject().SetActive(true);
    // The collider and the model have switches of their own, which activating the object does not
    // turn back on.
    selfCollider().SetEnabled(true);
    visual().gameObject().SetActive(true);
}

}  // namespace glitzway::runner

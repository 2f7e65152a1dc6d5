#include "runner/world/interactable.h"

#include "engine/animation/animator.h"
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
    _animator = gameObject().GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    _visual = transform().GetChild(0);
    gameObject().GetComponentsInChildren(_models, Search::IncludeInactive);
}

void InteractablePoolable::Interact(const InteractionDescription& description, IInteractable& other) {
    if (!description.otherEffect.empty()) CoreEventManager::Events->requestParticle(description, *this, other);
    if (!description.otherAnimationName.empty() && _animator) _animator->SetTrigger(description.otherAnimationName);
}

void InteractablePoolable::ResetFromPool() {
    RoadAhead::Place(*this);
    gameObject().SetActive(true);
    selfCollider().SetEnabled(true);
    visual().gameObject().SetActive(true);
}

}  // namespace glitzway::runner

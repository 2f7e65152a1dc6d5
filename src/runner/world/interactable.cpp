#include "runner/world/interactable.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/triggers/interaction_config.h"

namespace glitzway::runner {

using engine::Search;

void Interactable::SetupComponents() {
    _selfCollider = gameObject().GetComponentInChildren<engine::Collider>(Search::IncludeInactive);
}

void InteractablePoolable::SetupComponents() {
    Interactable::SetupComponents();
    _animator = gameObject().GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    _visual = transform().GetChild(0);
}

void InteractablePoolable::Interact(const InteractionDescription& description, IInteractable& other) {
    if (!description.otherEffect.empty()) CoreEventManager::Events->requestParticle(description, *this, other);
    if (!description.otherAnimationName.empty() && _animator) _animator->SetTrigger(description.otherAnimationName);
}

void InteractablePoolable::ResetFromPool() {
    gameObject().SetActive(true);
    selfCollider().SetEnabled(true);
    visual().gameObject().SetActive(true);
}

}  // namespace glitzway::runner

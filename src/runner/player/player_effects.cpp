/*
 * Plays the runner's side of an interaction: a sound, an optional particle effect and an optional
 * animation, all taken from a description that is looked up by key. InteractWith serves a meeting
 * of two objects and lets both react to the same description, while InteractSelf serves events
 * that concern the runner alone. Effects that travel with the runner are kept in a short queue, so
 * that old ones go back to the pool.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "runner/player/animation_trigger_mapper.h"
#include "runner/player/player_controller.h"
#include "runner/track/track.h"
#include "runner/triggers/interaction_manager.h"

namespace glitzway::runner {
namespace {

constexpr std::size_t kMostActiveParticles = 5;

}  // namespace

const std::string& PlayerController::id() const {
    // Static, because the caller gets a reference that has to outlive this call.
    static const std::string kId = "Player";
    return kId;
}

engine::Collider& PlayerController::selfCollider() const {
    return body();
}

void PlayerController::InteractWith(Interactable& other) {
    const InteractionDescription* description = _interactionManager->GetInteractionDescription({id(), other.id()});
    // A pair without a description is no error: neither side reacts.
    if (!description) return;
    Interact(*description, other.selfCollider());
    other.Interact(*description, *this);
}

void PlayerController::InteractSelf(std::string_view key) {
    if (const auto* description = _interactionManager->GetInteractionDescription(key)) Interact(*description, nullptr);
}

void PlayerController::Interact(const InteractionDescription& description, engine::Ref<engine::Collider> other) {
    // The pitch is the one ResolvePickupCollision has left behind, so it has to be settled before
    // InteractWith is called.
    engine::AudioManager::PlaySound(description.sound, 1, _blackboardedPitch);
    if (!description.listenerEffect.empty()) ShowEffect(description, other);
    if (description.listenerAnimationName.empty()) return;
    if (auto animation = AnimationTriggerMapper::GetPlayerAnimationTrigger(description.listenerAnimationName)) {
        animator().SetFloat(animation->varName, animation->varValue);
        animator().SetTrigger(animation->triggerName);
    }
}

void PlayerController::ShowEffect(const InteractionDescription& description, engine::Ref<engine::Collider> other) {
    const engine::Ref<engine::ParticleSystem> effect = _interactionManager->Create(description.listenerEffect);
    if (!effect) return;
    // Placed before it is switched on, so that it does not show for a moment at its former spot.
    effect->transform().SetPosition(InteractionManager::GetEffectPosition(body(), other, description.listenerLocator));
    effect->gameObject().SetActive(true);
    description.attachToListener ? AddActiveParticle(*effect) : Track::instance->AddEffect(*effect);
}

void PlayerController::AddActiveParticle(engine::ParticleSystem& particle) {
    particle.transform().SetParent(transform());
    _activeParticles.emplace_back(particle);
    // With a sixth effect the size exceeds 5, so the oldest, at the front, is returned to the pool
    // and five remain. It is freed before the erase, which drops the list's reference to it.
    if (_activeParticles.size() <= kMostActiveParticles) return;
    _interactionManager->FreeToPool(*_activeParticles.front());
    _activeParticles.erase(_activeParticles.begin());
}

}  // namespace glitzway::runner

/*
 * Looks up the reaction to a contact, works out where its effect goes, and lends out pooled
 * effects. A caller finds a description by key, takes the effect from `Create`, and returns it
 * through `FreeToPool`.
 */
#include "runner/triggers/interaction_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"

namespace glitzway::runner {
namespace {

/// Between a collider's bounds and the points above and below them.
constexpr float kClearance = 0.2f;

}  // namespace

engine::Vec3 InteractionManager::GetEffectPosition(const engine::Collider& source, engine::Ref<engine::Collider> other,
                                                   InteractionDescription::EffectLocator locator) {
    // The extents are half sizes, so one extent from the centre reaches a face. With `extents.y`
    // of 1, `TOP` lies 1 above the centre and `ABOVE` 1.2.
    const auto [center, extents] = source.bounds();
    const engine::Transform& axes = source.transform();
    using enum InteractionDescription::EffectLocator;
    switch (locator) {
        // Goes from the centre to the nearest point of the other's bounds, then back to the
        // nearest point of the source's own.
        case RELATIVE: return other ? source.ClosestPointOnBounds(other->ClosestPointOnBounds(center)) : center;
        case ABOVE: return center + axes.up() * (extents.y + kClearance);
        case TOP: return center + axes.up() * extents.y;
        case FRONT:
        case BACK: return center + axes.forward() * extents.z;
        case LEFT: return center - axes.right() * extents.x;
        case RIGHT: return center + axes.right() * extents.x;
        case BOTTOM: return center - axes.up() * extents.y;
        case BELOW: return center - axes.up() * (extents.y + kClearance);
        default: return center;
    }
}

const InteractionDescription* InteractionManager::GetInteractionDescription(InteractionKey key) {
    // The member string is overwritten on each call, which lets its buffer be reused. The result
    // points into the table and not into this key, so the next lookup leaves it intact.
    return GetInteractionDescription(_joinedKey.assign(key.listenerId).append(key.otherId));
}

const InteractionDescription* InteractionManager::GetInteractionDescription(std::string_view key) const {
    const auto found = _dictionary.find(key);
    return found == _dictionary.end() ? nullptr : &found->second;
}

engine::Ref<engine::ParticleSystem> InteractionManager::Create(std::string_view id) {
    return _pool.Obtain(id);
}

void InteractionManager::FreeToPool(engine::ParticleSystem& particle) {
    _pool.Free(particle);
}

}  // namespace glitzway::runner

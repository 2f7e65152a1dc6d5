/*
 * Pools pickups and makes them hop when a moving obstacle runs into them. The component's enabled
 * flag is the hop's switch: EnterBounceState turns it on, Update then runs Bounce, and
 * ExitBounceState turns it off. A second contact during the hop can end it early and parent the
 * pickup to the detector.
 */
#include "runner/world/pickup.h"

#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/world/track_layers.h"

namespace glitzway::runner {
namespace {

constexpr int kTouristKinds = 3;

struct PickupPool {
    ComponentPool<Pickup> pool{"Pickups/"};
};

}  // namespace

ComponentPool<Pickup>& Pickup::Pool() {
    return engine::Static<PickupPool>().pool;
}

void Pickup::FreeToPool(Pickup& pickup) {
    Pool().Free(pickup);
    // Fired after the pickup has gone back to the pool, so listeners get one already freed.
    CoreEventManager::Events->currencyFreed(pickup);
}

void Pickup::Describe(engine::Fields& fields) {
    fields("bounceDuration", _bounceDuration);
    fields("bounceCurve", _bounceCurve);
}

void Pickup::ResetFromPool() {
    ExitBounceState();
    InteractablePoolable::ResetFromPool();
}

void Pickup::EnterBounceState(engine::Collider& detector) {
    const float top = detector.bounds().max().y;
    if (_shouldParent) {
        ExitBounceState();
        SetHeight(top);
        transform().SetParent(detector.transform());
        return;
    }
    const engine::Ref<engine::Transform> parent = transform().parent();
    // A pickup under a parent on the obstacle layer isn't handed over: a further contact starts
    // its hop afresh from its present height.
    _shouldParent = !parent || parent->gameObject().layer() != TrackLayers::Get().obstacle;
    _bounceTimer = _bounceDuration;
    _startHeight = transform().position().y;
    // A top at 2 and a start at 0.5 give 1.5, so a curve value of 1 lands exactly on the top.
    _amplitude = top - _startHeight;
    SetEnabled(true);
}

void Pickup::Bounce() {
    _bounceTimer = std::max(0.f, _bounceTimer - engine::Time::deltaTime());
    // With 0.25 left of 1 the share is 0.75. At the end it is set to 1 outright, which also keeps
    // a duration of 0 from dividing by zero.
    const float share = _bounceTimer > 0 ? 1 - _bounceTimer / _bounceDuration : 1;
    SetHeight(_startHeight + _bounceCurve.Evaluate(share) * _amplitude);
    if (_bounceTimer == 0) ExitBounceState();
}

void Pickup::ExitBounceState() {
    SetEnabled(false);
    _shouldParent = false;
}

void Pickup::SetHeight(float y) {
    const engine::Vec3 position = transform().position();
    transform().SetPosition({position.x, y, position.z});
}

void Currency::Describe(engine::Fields& fields) {
    Pickup::Describe(fields);
    fields("type", type);
}

void Currency::ResetFromPool() {
    Pickup::ResetFromPool();
    isPitchChained = false;
}

void Box::Describe(engine::Fields& fields) {
    Pickup::Describe(fields);
    fields("type", type);
}

std::string Buff::GetRandomTouristPrefabName(Lane lane) {
    return fmt::format("Tourist_0{}{}", engine::Random().Range(1, kTouristKinds + 1),
                       lane == Lane::LEFT ? "_left" : "");
}

void Buff::Describe(engine::Fields& fields) {
    // Pickup's bounce fields are left out, as a buff's EnterBounceState does nothing.
    fields("type", type);
    fields("avatar", avatar);
    fields("offset", offset);
}

}  // namespace glitzway::runner

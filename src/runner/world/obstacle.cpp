/*
 * Runs the shared life of pooled obstacles and the triggers that arm some of them. SetupComponents
 * gathers the waypoint and sensors that SetLane and ResetFromPool rely on, so it has to run first.
 * Enabling and disabling keep a shared list of the obstacles whose death type is SLIDE. A
 * triggerable obstacle starts with its collider off, and Trigger switches it on.
 */
#include "runner/world/obstacle.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/statics.h"
#include "engine/physics/collider.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {
namespace {

struct ObstaclePool {
    ComponentPool<Obstacle> pool{"Obstacles/"};
    std::vector<engine::Ref<Obstacle>> overheads;
};

}  // namespace

ComponentPool<Obstacle>& Obstacle::Pool() {
    return engine::Static<ObstaclePool>().pool;
}

const std::vector<engine::Ref<Obstacle>>& Obstacle::Overheads() {
    return engine::Static<ObstaclePool>().overheads;
}

void Obstacle::OnEnable() {
    if (deathType == DeathType::SLIDE) engine::Static<ObstaclePool>().overheads.emplace_back(this);
}

void Obstacle::OnDisable() {
    std::vector<engine::Ref<Obstacle>>& overheads = engine::Static<ObstaclePool>().overheads;
    // Looked for whatever the death type is now, so a type changed meanwhile leaves no stale
    // entry. The last entry fills the gap: taking A from A, B, C leaves C, B.
    if (const auto found = std::ranges::find(overheads, engine::Ref(this)); found != overheads.end()) {
        *found = overheads.back();
        overheads.pop_back();
    }
}

void Obstacle::Describe(engine::Fields& fields) {
    fields("deathType", deathType);
    fields("noFrontalInteraction", noFrontalInteraction);
    fields("collisionDecayFrameCount", _collisionDecayFrameCount);
}

void Obstacle::SetupComponents() {
    InteractablePoolable::SetupComponents();
    _waypoint = GetComponent<Waypoint>();
    _waypoint->lane = lane();
    _waypoint->type = Waypoint::Type::TEMPORARY;
    for (const auto& part : gameObject().GetComponentsInChildren<Interactable>(engine::Search::IncludeInactive)) {
        if (&part->gameObject() != &gameObject()) _sensors.emplace_back(part->gameObject());
    }
}

void Obstacle::ResetFromPool() {
    InteractablePoolable::ResetFromPool();
    for (const engine::Ref<engine::GameObject>& sensor : _sensors) sensor->SetActive(true);
}

void Obstacle::SetLane(Lane lane) {
    InteractablePoolable::SetLane(lane);
    _waypoint->lane = lane;
}

void Obstacle::Update() {
    // A count of 3 turns the collider on in the third Update and then rests at 0; one that begins
    // at 0 never gets past the first test.
    if (_collisionDecayFrameCount > 0 && --_collisionDecayFrameCount == 0) selfCollider().SetEnabled(true);
}

void RampObstacle::OnRamp() {
    if (!selfAnimator()) return;
    selfAnimator()->SetEnabled(false);
    selfAnimator()->SetEnabled(true);
}

void TriggerableObstacle::Describe(engine::Fields& fields) {
    Obstacle::Describe(fields);
    fields("triggerSound", _triggerSound);
}

void TriggerableObstacle::Start() {
    selfCollider().SetEnabled(false);
}

void TriggerableObstacle::Trigger(engine::Collider&, float) {
    if (selfAnimator()) selfAnimator()->SetTrigger("activate");
    selfCollider().SetEnabled(true);
    engine::AudioManager::PlaySound(_triggerSound);
}

void TimedTriggerableObstacle::Describe(engine::Fields& fields) {
    TriggerableObstacle::Describe(fields);
    fields("timeOffset", _timeOffset);
    fields("triggerObject", _triggerObject);
}

void TimedTriggerableObstacle::Initialize() {
    // Back to the origin first, or a reused obstacle would add this shift to its last one. At
    // speed 10 and offset 0.5 the shift is 5; the speed is read once here, so a later change of
    // speed doesn't move the volume.
    _triggerObject->SetLocalPosition({});
    _triggerObject->Translate(-engine::kForward * GameRuntime::Runtime->modifiedSpeed() * _timeOffset);
}

void Bouncer::Describe(engine::Fields& fields) {
    TriggerableObstacle::Describe(fields);
    fields("jumpHeight", jumpHeight);
    fields("jumpDuration", jumpDuration);
}

}  // namespace glitzway::runner

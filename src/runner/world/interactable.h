#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "runner/world/lane.h"

namespace glitzway::engine {
class Animator;
class MeshRenderer;
}  // namespace glitzway::engine

namespace glitzway::runner {

struct InteractionDescription;

/// One side of a contact.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Its half of a key of the interaction table.
    virtual const std::string& id() const = 0;
    virtual engine::Collider& selfCollider() const = 0;
};

/// Hears of the contacts of the `CollisionDetector`s that name it.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void CollisionEnter(engine::Collider& detector, engine::Collider& other) = 0;
    virtual void CollisionStay(engine::Collider& /*detector*/, engine::Collider& /*other*/) {}
    virtual void CollisionExit(engine::Collider& /*detector*/, engine::Collider& /*other*/) {}
};

/// Something that can be touched. Its collider is its object's own, or else the first below it.
class Interactable : public engine::Behaviour, public IInteractable {
public:
    void OnLoaded() override { SetupComponents(); }

    /// Its object's name, which for a pooled object is its template's.
    const std::string& id() const override { return gameObject().name(); }
    engine::Collider& selfCollider() const override { return *_selfCollider; }
    /// Shows its own side of a contact.
    virtual void Interact(const InteractionDescription& /*description*/, IInteractable& /*other*/) {}

    Lane lane() const { return _lane; }
    virtual void SetLane(Lane lane) { _lane = lane; }

protected:
    virtual void SetupComponents();

private:
    engine::Ref<engine::Collider> _selfCollider;
    Lane _lane = Lane::MIDDLE;
};

/// An obstacle or a pickup: taken from a pool, placed in a segment, and given back with it. Its first child is its
/// model.
class InteractablePoolable : public Interactable {
public:
    void Awake() override;
    void OnDestroy() override;
    void Interact(const InteractionDescription& description, IInteractable& other) override;

    /// Undoes what its last use did to it, and shows it.
    virtual void ResetFromPool();
    /// Called once its segment is complete.
    virtual void Initialize() {}

    /// May be empty.
    engine::Ref<engine::Animator> selfAnimator() const { return _animator; }
    engine::Transform& visual() const { return *_visual; }
    /// What draws it: the models below it as its template made them, shown or not.
    struct Model {
        engine::Ref<engine::MeshRenderer> renderer;
        /// It spins about its own place.
        bool spins = false;
    };
    const std::vector<Model>& models() const { return _models; }
    /// How fast it comes down the road by itself, as a share of the runner's speed.
    virtual float oncomingShare() const { return 0; }

protected:
    void SetupComponents() override;

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _visual;
    std::vector<Model> _models;
    /// In `RoadAhead`'s list; -1 while it is not on it.
    int _roadPlace = -1;

    friend class RoadAhead;
};

}  // namespace glitzway::runner

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/statics.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

/// Owns every object and drives the life cycle. It is for the engine's own systems; game code has no need of it.
///
/// Memory is freed only in `FreeDestroyed`, outside all callbacks. That is why the lists here, and any call that is
/// under way, can use plain pointers.
class World {
public:
    static World& Get() { return Static<World>(); }

    std::span<Transform* const> roots() const { return _roots; }
    /// Changes whenever an object is made, moved in the tree, switched on or off, or destroyed.
    std::uint64_t structureVersion() const { return _structureVersion; }
    /// Changes whenever an object is linked into the tree or out of it, or gains or loses a component: what is worked
    /// out from an object's ancestors and their components holds while it stays the same.
    std::uint64_t lineageVersion() const { return _lineageVersion; }

    /// An object that stays asleep until `Awaken` or `RefreshActivity`.
    GameObject& NewObject(std::string name, Transform* parent, bool isTemplate);
    /// Finishes trees that were just built: `OnLoaded` for all, then `Awake` for all that are active, then `OnEnable`.
    void Awaken(std::span<GameObject* const> trees);
    void RefreshActivity(GameObject& object);

    void StartNewComponents();
    void Update();
    void LateUpdate();
    void Gui();
    /// Calls every behaviour that is awake on an active object, in creation order.
    void Broadcast(const std::function<void(Behaviour&)>& call);

    /// The targets are objects and components. They go as one batch.
    void DestroyNow(const std::vector<Ref<Object>>& targets);
    void DestroyLater(Ref<Object> target, float delay);
    void DestroyDue();
    /// Destroys all but the persistent objects.
    void UnloadScene();
    void DestroyEverything();
    void KeepUntilEndOfFrame(std::shared_ptr<void> object) { _kept.push_back(std::move(object)); }
    void FreeDestroyed();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct Doomed {
        Ref<Object> target;
        double time;
    };

    struct Batch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };

    std::uint64_t NextCreationOrder() { return ++_componentsMade; }
    void MarkRearranged() { ++_structureVersion; }
    void MarkRelinked() {
        ++_lineageVersion;
        MarkRearranged();
    }
    void QueueStart(Component& component);
    void OnParentChanged(GameObject& object, Keep kept);
    void PropagateActivity(GameObject& object);
    void NotifyChanged(std::size_t first);
    void RunPass(Behaviour::Pass pass, void (Behaviour::*callback)());
    void Condemn(GameObject& object, Batch& batch);
    static void Condemn(Component& component, Batch& batch);
    void Bury(const Batch& batch);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::uint64_t _componentsMade = 0;
    std::uint64_t _structureVersion = 0;
    std::uint64_t _lineageVersion = 0;

    /// A stack of the components whose activity has changed: each nested change works on its own top part.
    std::vector<Component*> _changed;
    std::vector<Component*> _toStart;
    std::vector<Component*> _starting;
    std::array<std::vector<Behaviour*>, Behaviour::kPassCount> _passes;

    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<GameObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace glitzway::engine

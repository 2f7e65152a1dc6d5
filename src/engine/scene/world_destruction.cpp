/*
 * Destruction runs in three steps: `Condemn` marks targets and gathers them in a batch,
 * `DestroyNow` runs the callbacks while the whole batch is still in memory, and `Bury` moves
 * ownership to the dead lists. `FreeDestroyed` later empties those lists. Timed destruction and
 * the unloading of a scene both end in `DestroyNow`.
 */
#include <algorithm>
#include <ranges>

#include "engine/scene/world.h"

namespace glitzway::engine {
namespace {

// Stops at the topmost persistent object of a branch, whose subtree stays attached to it. With A
// over persistent B over persistent C, only B is found, and C keeps its parent.
void CollectPersistent(GameObject& object, std::vector<Ref<GameObject>>& found) {
    if (object.isPersistent()) {
        found.emplace_back(object);
        return;
    }
    for (Transform* child : object.transform().children()) CollectPersistent(child->gameObject(), found);
}

}  // namespace

void World::DestroyLater(Ref<Object> target, float delay) {
    _doomed.push_back({target, Time::preciseTime() + delay});
}

void World::DestroyDue() {
    // A callback may doom more with no delay, so rounds go on until one finds nothing due.
    while (true) {
        std::vector<Ref<Object>> due;
        // Due entries leave `_doomed` before any callback runs, so a callback that calls
        // `DestroyLater` can't disturb this pass. Entries whose target is already gone are dropped
        // before their time.
        std::erase_if(_doomed, [&](const Doomed& doomed) {
            bool isDue = doomed.time <= Time::preciseTime();
            if (isDue) due.push_back(doomed.target);
            return isDue || !doomed.target;
        });
        if (due.empty()) return;
        DestroyNow(due);
    }
}

void World::DestroyNow(const std::vector<Ref<Object>>& targets) {
    Batch batch;
    for (const Ref<Object>& target : targets) {
        if (Ref<GameObject> object = target.As<GameObject>()) Condemn(*object, batch);
        if (Ref<Component> component = target.As<Component>()) Condemn(*component, batch);
    }

    // The callbacks may hang new objects under condemned ones, and those have to go as well.
    std::size_t told = 0;
    // `told` counts the components already called. With 3 in the batch, an `OnDestroy` that hangs
    // an object with 2 more under a condemned one makes the batch 5 long, and a second round calls
    // just those 2.
    do {
        std::size_t end = batch.components.size();
        for (std::size_t i = told; i < end; ++i) batch.components[i]->SyncEnabled();
        for (std::size_t i = told; i < end; ++i) {
            Component& component = *batch.components[i];
            if (component._awake) component.Guard([&] { component.OnDestroy(); });
        }
        told = end;
        // By index, since `Condemn` appends to this same list and would invalidate an iterator.
        for (std::size_t i = 0; i < batch.objects.size(); ++i) {
            for (Transform* child : batch.objects[i]->_transform._children) Condemn(child->_owner, batch);
        }
    } while (told < batch.components.size());

    Bury(batch);
}

void World::Condemn(GameObject& object, Batch& batch) {
    // Marking comes before descending, so an object named twice, or named along with its parent,
    // enters the batch once. A nested `DestroyNow` skips it too.
    if (object._template || std::exchange(object._destroyed, true)) return;
    if (std::exchange(object._active, false)) ++object._deactivations;
    batch.objects.push_back(&object);
    for (const auto& component : object._components) Condemn(*component, batch);
    for (Transform* child : object._transform._children) Condemn(child->_owner, batch);
}

void World::Condemn(Component& component, Batch& batch) {
    if (component._object->_template || std::exchange(component._destroyed, true)) return;
    batch.components.push_back(&component);
}

void World::Bury(const Batch& batch) {
    for (Component* component : batch.components) {
        component->Expire();
        // It stays in its object's list and is freed with it. Only a component destroyed on its
        // own is moved out.
        if (component->_object->_destroyed) continue;
        auto& siblings = component->_object->_components;
        auto owner = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        _deadComponents.push_back(std::move(*owner));
        siblings.erase(owner);
        MarkRelinked();
    }

    // In a tree condemned from its root, parents precede their children, so going backwards
    // unlinks the leaves first.
    for (GameObject* object : std::views::reverse(batch.objects)) {
        for (const auto& component : object->_components) component->Expire();
        object->Expire();
        object->_transform.Expire();
        object->_transform.Unlink();

        std::size_t index = object->_worldIndex;
        // Removal without shifting: to take index 1 out of 5, the last object moves from 4 to 1
        // and has its index corrected. `_objects` therefore keeps no creation order.
        _objects[index].swap(_objects.back());
        _objects[index]->_worldIndex = index;
        _deadObjects.push_back(std::move(_objects.back()));
        _objects.pop_back();
    }
    MarkRearranged();
}

void World::UnloadScene() {
    std::vector<Ref<GameObject>> survivors;
    // The survivors are gathered before any is moved, because `SetParent` changes the lists that
    // this walk goes through.
    for (Transform* root : _roots) CollectPersistent(root->_owner, survivors);
    for (const Ref<GameObject>& survivor : survivors) {
        if (survivor) survivor->_transform.SetParent(nullptr);
    }

    std::vector<Ref<Object>> targets;
    for (Transform* root : _roots) {
        if (!root->_owner._persistent) targets.emplace_back(root->_owner);
    }
    DestroyNow(targets);
    DestroyDue();
}

void World::DestroyEverything() {
    // The scene goes first, so that it can still take its leave of the services on persistent objects.
    UnloadScene();
    // Callbacks may make new roots, so this repeats until none is left.
    while (!_roots.empty()) {
        std::vector<Ref<Object>> targets;
        for (Transform* root : std::views::reverse(_roots)) targets.emplace_back(root->_owner);
        DestroyNow(targets);
    }
}

void World::FreeDestroyed() {
    // Each list is emptied before its contents go, since a destructor may add to it.
    while (!_kept.empty()) std::exchange(_kept, {});
    while (!_deadObjects.empty() || !_deadComponents.empty()) {
        // `_toStart` and `_passes` hold plain pointers, which must go while `_destroyed` can still
        // be read.
        auto isDestroyed = [](const Component* component) { return component->_destroyed; };
        std::erase_if(_toStart, isDestroyed);
        for (std::vector<Behaviour*>& pass : _passes) std::erase_if(pass, isDestroyed);
        // Locals die in reverse order, so components destroyed on their own are freed before the
        // objects of the same round.
        auto objects = std::exchange(_deadObjects, {});
        auto components = std::exchange(_deadComponents, {});
    }
}

}  // namespace glitzway::engine

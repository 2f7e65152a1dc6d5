/*
 * Owns the objects and drives their components through waking, starting and the passes of each
 * frame. A change of activity is first spread down the tree, collecting the affected components in
 * _changed, and only then announced. Components queued by QueueStart are started by
 * StartNewComponents, which also enters behaviours into the passes that Update, LateUpdate and Gui
 * run.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace glitzway::engine {

GameObject& World::NewObject(std::string name, Transform* parent, bool isTemplate) {
    // Objects are held by pointer, so references to them survive the growth of _objects.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), parent, isTemplate));
    object->_worldIndex = _objects.size();
    return *_objects.emplace_back(std::move(object));
}

void World::Awaken(std::span<GameObject* const> trees) {
    // All components are gathered before any callback runs. The references are tested again below,
    // since an earlier OnLoaded may have destroyed a component.
    std::vector<Ref<Component>> loaded;
    for (GameObject* tree : trees) {
        tree->VisitTree([&](GameObject& object) { return object.CollectComponents(loaded), true; },
                        Search::IncludeInactive);
    }
    for (const Ref<Component>& component : loaded) {
        if (component) component->Guard([&] { component->OnLoaded(); });
    }

    std::size_t first = _changed.size();
    for (GameObject* tree : trees) PropagateActivity(*tree);
    NotifyChanged(first);
}

void World::RefreshActivity(GameObject& object) {
    std::size_t first = _changed.size();
    PropagateActivity(object);
    NotifyChanged(first);
}

void World::PropagateActivity(GameObject& object) {
    const Transform* parent = object._transform._parent;
    bool active = object._activeSelf && !object._template && !object._destroyed && (!parent || parent->_owner._active);
    // When nothing changes here, nothing changes below, as children depend only on their own flags
    // and this result.
    if (std::exchange(object._active, active) == active) return;

    MarkRearranged();
    if (!active) ++object._deactivations;
    for (const auto& component : object._components) _changed.push_back(component.get());
    for (Transform* child : object._transform._children) PropagateActivity(child->_owner);
}

void World::NotifyChanged(std::size_t first) {
    // _changed works as a stack. If waking one of entries 0 to 2 activates another object, its
    // components go in from 3 on, are handled and are cut off again, so this range stays intact.
    // Indexes are used because the vector may reallocate.
    std::size_t end = _changed.size();
    for (std::size_t i = first; i < end; ++i) _changed[i]->Wake();
    // A second loop, so that all components of the change have been through Wake before the first
    // is synchronised.
    for (std::size_t i = first; i < end; ++i) _changed[i]->SyncEnabled();
    _changed.resize(first);
}

void World::OnParentChanged(GameObject& object, Keep kept) {
    // Goes by index and asks for the size each time, since a callback may attach components.
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        component.Guard([&] { component.OnParentChanged(kept); });
    }
    RefreshActivity(object);
}

void World::QueueStart(Component& component) {
    if (!std::exchange(component._startQueued, true)) _toStart.push_back(&component);
}

void World::StartNewComponents() {
    // Components queued during a Start go into _toStart and get a round of their own in this same
    // call. Creation order holds within a round.
    while (!_toStart.empty()) {
        _starting.swap(_toStart);
        std::ranges::sort(_starting, {}, &Component::creationOrder);
        for (Component* component : _starting) {
            // Cleared before the check, so that a component that is not live now can be queued
            // again later.
            component->_startQueued = false;
            if (!component->_live) continue;
            component->_started = true;
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
                for (std::vector<Behaviour*>& pass : _passes) {
                    auto place =
                        std::ranges::upper_bound(pass, behaviour->creationOrder(), {}, &Component::creationOrder);
                    pass.insert(place, behaviour);
                }
            }
            component->Guard([&] { component->Start(); });
        }
        _starting.clear();
    }
}

void World::RunPass(Behaviour::Pass pass, void (Behaviour::*callback)()) {
    unsigned skipped = 0;
    // Walks the pass itself, so callbacks must not add to it or erase from it; removal waits until
    // the loop is over.
    for (Behaviour* behaviour : _passes[pass]) {
        if (!behaviour->_live) continue;
        behaviour->Guard([&] { (behaviour->*callback)(); });
        skipped |= behaviour->_skippedPasses;
    }
    // Each bit stands for a pass: for pass 2, a mask of 4 shifted right by 2 leaves 1.
    if (skipped >> pass & 1) {
        std::erase_if(_passes[pass], [pass](Behaviour* behaviour) { return behaviour->_skippedPasses >> pass & 1; });
    }
}

void World::Update() {
    RunPass(Behaviour::kUpdate, &Behaviour::Update);
}

void World::LateUpdate() {
    RunPass(Behaviour::kLateUpdate, &Behaviour::LateUpdate);
}

void World::Gui() {
    RunPass(Behaviour::kGui, &Behaviour::OnGUI);
}

void World::Broadcast(const std::function<void(Behaviour&)>& call) {
    std::vector<Ref<Behaviour>> behaviours = FindObjectsOfType<Behaviour>();
    std::ranges::sort(behaviours, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->creationOrder(); });
    for (const Ref<Behaviour>& behaviour : behaviours) {
        // Checked at each one's turn, so a behaviour that an earlier call destroyed or deactivated
        // is passed over.
        if (!behaviour || !behaviour->_awake || !behaviour->gameObject()._active) continue;
        behaviour->Guard([&] { call(*behaviour); });
    }
}

}  // namespace glitzway::engine

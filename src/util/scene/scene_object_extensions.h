/*
 * Shortcuts for finding, adding and keeping components on scene objects. Searches of a whole
 * subtree go through TransformExtensions::SelectSubtree and share its order, while those of
 * immediate children follow the child list. What is to outlive a scene change is marked persistent
 * on its object, never on a component alone.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "util/scene/transform_extensions.h"

namespace glitzway::util {

namespace SceneObjectExtensions {

template <class T>
engine::Ref<T> AddMissingComponent(engine::GameObject& object) {
    return object.GetOrAddComponent<T>();
}

// T is not constrained here, so an interface class can be asked for as well as a component.
template <class T>
engine::Ref<T> GetComponentOrInterface(const engine::GameObject& object) {
    return object.GetComponent<T>();
}

/// At most one from each child.
template <class T>
std::vector<engine::Ref<T>> GetComponentsInImmediateChildren(const engine::GameObject& object) {
    std::vector<engine::Ref<T>> components;
    for (const engine::Transform* child : object.transform().children()) {
        if (auto component = child->gameObject().GetComponent<T>()) components.push_back(component);
    }
    return components;
}

// The first in child order, or null when no child has one. All the children are searched even so.
template <class T>
engine::Ref<T> GetComponentInImmediateChildren(const engine::GameObject& object) {
    auto components = GetComponentsInImmediateChildren<T>(object);
    return components.empty() ? nullptr : components.front();
}

/// Moves everything below it as well.
inline void MoveToLayer(engine::GameObject& object, int layer) {
    // The nodes are listed before the first layer is set.
    for (const auto& node : TransformExtensions::SelectSubtree(object.transform())) node->gameObject().SetLayer(layer);
}

inline engine::GameObject& KeepAcrossSceneLoads(engine::GameObject& object) {
    object.SetPersistent(true);
    return object;
}

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

// The component's own object is searched too, as the subtree starts with it.
template <class T>
std::vector<engine::Ref<T>> GetComponentsInSubtree(const engine::Component& component) {
    return TransformExtensions::GetComponentnsInSubtree<T>(component.transform());
}

// The whole object is kept, with every other component on it. The same component is returned, so
// that calls can be chained.
template <std::derived_from<engine::Component> T>
T& KeepAcrossSceneLoads(T& component) {
    component.gameObject().SetPersistent(true);
    return component;
}

}  // namespace ComponentExtensions

namespace ComponentUtils {

/// A component on a new object, which without a name is called after the class.
template <class T>
engine::Ref<T> CreateComponentObject(bool keepAcrossSceneLoads, const std::string& name = {}) {
    auto object = engine::GameObject::Create(name.empty() ? engine::ShortTypeName(typeid(T)) : name);
    // Set before the component is added, so that code which runs on adding it already finds the
    // flag in place.
    object->SetPersistent(keepAcrossSceneLoads);
    return object->template AddComponent<T>();
}

}  // namespace ComponentUtils
}  // namespace glitzway::util

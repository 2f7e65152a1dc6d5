#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace glitzway::engine {

/// Whether a search goes into children that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of the scene: a transform and any number of components. The scene owns it; hold it by `Ref`.
class GameObject final : public Object {
public:
    /// A new, active, empty object at its parent's origin.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr);
    /// The first active object of the scene, in tree order, with that name or tag.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    /// Content can call `SetActive` on any object.
    void Describe(Fields& fields);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string path() const;
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int layer() const { return _layer; }
    void SetLayer(int layer);
    Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _active; }
    /// Wakes, enables or disables everything that this changes before it returns.
    void SetActive(bool active);
    /// How often it has stopped being active.
    int deactivationCount() const { return _deactivations; }

    /// A persistent object survives scene loads with its children, even under a parent that does not.
    bool isPersistent() const { return _persistent; }
    void SetPersistent(bool persistent) { _persistent = persistent; }
    bool isTemplate() const { return _template; }

    /// On an active object the component wakes before this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Args>(arguments)...);
        Ref<T> added = *component;
        ComponentFactory create = nullptr;
        if constexpr (std::is_default_constructible_v<T>) create = &MakeComponent<T>;
        AddAndWake(std::move(component), create);
        return added;
    }

    /// Valid until one is added or destroyed.
    std::span<const std::unique_ptr<Component>> components() const { return _components; }

    /// `T` is a class or an interface. Searches go in order: components as added, this object before its children.
    template <class T>
    Ref<T> GetComponent() const {
        return Component::FirstOfType<T>(_components);
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) {
        Ref<T> found;
        VisitTree([&found](GameObject& object) { return !(found = object.GetComponent<T>()); }, search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        Ref<T> found = GetComponent<T>();
        return found || !_transform._parent ? found : _transform._parent->_owner.GetComponentInParent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        GetComponentsInChildren(found, search);
        return found;
    }

    /// The same into `found`, emptied first, so that a list kept from frame to frame is not allocated again.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Search search = Search::ActiveOnly) {
        found.clear();
        VisitTree([&found](GameObject& object) { return object.CollectComponents(found), true; }, search);
    }

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const std::unique_ptr<Component>& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    /// Visits this object and those below it, parents first, for as long as the visitor answers true.
    using Visitor = std::function<bool(GameObject&)>;
    bool VisitTree(const Visitor& visit, Search search);
    /// The same for the whole scene.
    static void VisitScene(const Visitor& visit, Search search);

private:
    friend class ObjectLoader;
    friend class TreeCopier;
    friend class World;

    GameObject(std::string name, Transform* parent, bool isTemplate);
    Component& Attach(std::unique_ptr<Component> component, ComponentFactory create);
    void AddAndWake(std::unique_ptr<Component> component, ComponentFactory create);

    std::string _name;
    std::string _tag;
    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _worldIndex = 0;
    int _layer = 0;
    int _deactivations = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _persistent = false;
    bool _template;
    bool _destroyed = false;
};

/// The first component of that class or interface on an active object of the scene.
template <class T>
Ref<T> FindObjectOfType() {
    Ref<T> found;
    GameObject::VisitScene([&found](GameObject& object) { return !(found = object.GetComponent<T>()); },
                           Search::ActiveOnly);
    return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    GameObject::VisitScene([&found](GameObject& object) { return object.CollectComponents(found), true; }, search);
    return found;
}

/// Where a copy goes. It keeps the original's local pose unless a world position or rotation is given.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies a template or a scene object, with its children and described fields, and wakes the copy before it returns.
/// References inside the tree point into the copy. It has the original's name.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Placement& placement = {});

/// Copies the component's object, and answers the copy's component.
template <class T>
requires(!std::is_same_v<T, GameObject>) Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return Instantiate(Ref(original->gameObject()), placement)->template GetComponent<T>();
}

/// Destroys an object with its children, or one component, at the end of the frame in which the delay (in game time)
/// runs out. Harmless on an empty reference, and when repeated.
void Destroy(const Ref<GameObject>& object, float delay = 0);
void Destroy(const Ref<Component>& component, float delay = 0);
/// Runs the callbacks and empties all references now. The memory still lasts until the end of the frame.
void DestroyImmediate(const Ref<GameObject>& object);
void DestroyImmediate(const Ref<Component>& component);

/// Shows or hides an object that a scene or template may leave unset, or a component's object: an empty reference is
/// left alone, as `Destroy` leaves it.
void SetActive(const Ref<GameObject>& object, bool active);
void SetActive(const Ref<Component>& component, bool active);
/// Hides a shown object or shows a hidden one, by its own flag; an empty reference is left alone.
void ToggleActive(const Ref<GameObject>& object);

/// Holds a shared object that is letting go of itself until no call into it can still be running.
void KeepUntilEndOfFrame(std::shared_ptr<void> object);

}  // namespace glitzway::engine

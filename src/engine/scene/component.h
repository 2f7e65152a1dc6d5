#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/log.h"
#include "engine/injection/injectable.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"
#include "engine/types/type_registry.h"

namespace glitzway::engine {

/// One aspect of an object. Its constructor runs before it has an object; the engine then calls, in this order:
///
///     OnLoaded    when its tree, fields and references are complete, whether it is active or not
///     Awake       once, when its object is first active, whether it is enabled or not
///     OnEnable    each time it becomes active and enabled, after the Awakes of all that woke with it
///     Start       once, at the beginning of its first frame
///     OnDisable   each time it stops being active and enabled, which includes being destroyed
///     OnDestroy   if it ever woke, while everything destroyed with it can still be used
///
/// An exception that leaves one of these is logged, and the engine goes on.
class Component : public Injectable {
public:
    Component() = default;
    Component(const Component&) = delete;

    virtual void Describe(Fields& /*fields*/) {}

    GameObject& gameObject() const { return *_object; }
    Transform& transform() const { return *_transform; }

    /// A disabled component is not started, updated or drawn. Its handlers and coroutines still run.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _live; }
    /// Active, enabled and started: to be updated and drawn.
    bool isRunning() const { return _live && _started; }
    bool isAwake() const { return _awake; }
    /// Rises with each component made.
    std::uint64_t creationOrder() const { return _creationOrder; }

    /// The first of that class or interface on the same object.
    template <class T>
    Ref<T> GetComponent() const {
        return FirstOfType<T>(siblings());
    }

    /// For the engine's systems: calls into this component, reporting an exception under its object's path.
    template <class Call>
    void Guard(Call&& call) {
        const CallbackScope scope;
        try {
            call();
        } catch (...) {
            ReportUncaught();
        }
    }

    virtual void OnLoaded() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Its own object got another parent. Called whether it is active or not.
    virtual void OnParentChanged(Keep /*kept*/) {}

private:
    friend class GameObject;
    friend class ObjectLoader;
    friend class TreeCopier;
    friend class World;

    template <class T>
    static Ref<T> FirstOfType(std::span<const std::unique_ptr<Component>> components) {
        for (const std::unique_ptr<Component>& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> siblings() const;
    void Wake();
    /// Calls `OnEnable` or `OnDisable` if one is owed. Safe to repeat, so callbacks may change anything.
    void SyncEnabled();
    void ReportUncaught() const;

    GameObject* _object = nullptr;
    Transform* _transform = nullptr;
    ComponentFactory _create = nullptr;
    std::uint64_t _creationOrder = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _startQueued = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace glitzway::engine

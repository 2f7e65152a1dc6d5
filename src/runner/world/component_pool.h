#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"

namespace glitzway::runner {

/// The idle instances of one template. The last one freed is the first to be used again.
class PoolBuffer {
public:
    PoolBuffer(engine::Ref<engine::GameObject> resource, std::string id, int count);

    /// An inactive instance, made now if none is idle. Empty only when there is no template.
    engine::Ref<engine::GameObject> Obtain();
    /// Deactivates the object and takes it from its parent. Nothing else about it is reset.
    void Free(engine::GameObject& object);
    /// The index of the topmost idle instance; -1 for none.
    int Head() const { return static_cast<int>(_idle.size()) - 1; }

private:
    engine::Ref<engine::GameObject> NewInstance() const;

    engine::Ref<engine::GameObject> _resource;
    std::string _id;
    std::vector<engine::Ref<engine::GameObject>> _idle;
};

/// The part of `ComponentPool` that does not depend on its element.
class TemplatePool {
public:
    /// The folder of the templates, ending in a slash.
    explicit TemplatePool(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}

    /// The buffer of that id, made with `count` instances if it is new. A missing template is logged once.
    PoolBuffer& PreloadObject(std::string_view id, int count);
    /// Forgets every instance, and leaves them to the scene.
    void Clear() { _pool.clear(); }
    std::string ToString() const;

protected:
    void FreeObject(engine::GameObject& object);

private:
    std::string _resourcePath;
    std::map<std::string, PoolBuffer, std::less<>> _pool;
};

/// The `T` of a pooled object: a component, or its transform.
template <class T>
engine::Ref<T> PooledPart(const engine::Ref<engine::GameObject>& object) {
    if (!object) return nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return object->transform();
    } else {
        return object->GetComponent<T>();
    }
}

/// Reuses the instances of the templates in one folder. A template's path within the folder is its id, and the name of
/// its instances. The scene owns the instances; the pool never destroys one.
template <class T>
class ComponentPool : public TemplatePool {
public:
    using TemplatePool::TemplatePool;

    /// Inactive, for the caller to place and show. Empty when there is no such template.
    engine::Ref<T> Obtain(std::string_view id) { return PooledPart<T>(PreloadObject(id, 1).Obtain()); }
    /// Once for each `Obtain`. An object of an id that the pool does not know is left alone.
    void Free(T& component) { FreeObject(component.gameObject()); }
};

/// The same for copies of one given object.
template <class T>
class InstancePool {
public:
    explicit InstancePool(T& resource, int count = 1)
        : _pool(resource.gameObject(), resource.gameObject().name(), count) {}

    engine::Ref<T> Obtain() { return PooledPart<T>(_pool.Obtain()); }
    void Free(T& component) { _pool.Free(component.gameObject()); }

private:
    PoolBuffer _pool;
};

}  // namespace glitzway::runner

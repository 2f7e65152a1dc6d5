#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/object.h"

namespace glitzway::engine {

class Asset;
class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();
using ObjectFactory = std::shared_ptr<Object> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

template <class T>
std::shared_ptr<Object> MakeObject() {
    return std::make_shared<T>();
}

/// The classes that content can name, by their names without namespaces. Each folder adds its own in one function.
/// Adding a name twice throws.
class TypeRegistry {
public:
    /// Answers null for an unknown name, and throws `std::runtime_error` for a broken asset.
    using AssetSource = std::function<std::shared_ptr<Asset>(std::string_view name)>;
    using AssetDecoder = std::function<std::shared_ptr<Asset>(std::string bytes)>;

    /// A class that runtime bindings may name, with the keys that it can be bound to.
    struct Bindable {
        ObjectFactory create;
        std::vector<const std::type_info*> keys;
    };

    template <class... T>
    void AddComponents() {
        (AddComponent(ShortTypeName(typeid(T)), &MakeComponent<T>), ...);
    }
    template <class T>
    void AddComponent(const std::string& name = ShortTypeName(typeid(T))) {
        AddComponent(name, &MakeComponent<T>);
    }

    /// A data asset: a described class, whose files name it under "type".
    template <class T>
    void AddAsset() {
        AddAsset(ShortTypeName(typeid(T)), []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); });
    }
    /// An asset kept one to a file, in a folder of the package.
    template <class T>
    void AddAssetFile(std::string folder, std::string extension, AssetDecoder decode) {
        AddAssetSource(typeid(T), FileSource(std::move(folder), std::move(extension), std::move(decode)));
    }
    /// An asset found in some other way, as a sprite is in its atlas.
    template <class T>
    void AddAssetSource(AssetSource source) {
        AddAssetSource(typeid(T), std::move(source));
    }

    template <class T, class... Interfaces>
    void AddBindable() {
        static_assert((std::is_base_of_v<Interfaces, T> && ...));
        AddBindable(ShortTypeName(typeid(T)), {&MakeObject<T>, {&typeid(T), &typeid(Interfaces)...}});
    }

    /// Each answers null for what it does not know.
    ComponentFactory FindComponent(std::string_view name) const;
    std::shared_ptr<Asset> CreateAsset(std::string_view name) const;
    const AssetSource* FindAssetSource(const std::type_info& type) const;
    const Bindable* FindBindable(std::string_view name) const;

private:
    using AssetFactory = std::shared_ptr<Asset> (*)();
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    static AssetSource FileSource(std::string folder, std::string extension, AssetDecoder decode);
    void AddComponent(const std::string& name, ComponentFactory create);
    void AddAsset(const std::string& name, AssetFactory create);
    void AddAssetSource(const std::type_info& type, AssetSource source);
    void AddBindable(const std::string& name, Bindable bindable);

    ByName<ComponentFactory> _components;
    ByName<AssetFactory> _assets;
    ByName<Bindable> _bindables;
    std::map<std::type_index, AssetSource> _assetSources;
};

/// The running engine's registry.
TypeRegistry& Types();

}  // namespace glitzway::engine

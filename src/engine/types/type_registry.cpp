/*
 * Keeps a table of entries by name for each kind of class, and one of asset sources by type. The
 * header's templates turn a class into a name and a factory, and the private adders here store
 * them. Lookups answer null for what was never added. The pointers they return lead into the maps,
 * whose nodes stay put as more is added.
 */
#include "engine/types/type_registry.h"

#include "engine/base/statics.h"
#include "engine/resources/resources.h"

namespace glitzway::engine {
namespace {

// An existing entry is left as it was when this throws, so the first registration stays in force.
template <class Map>
void AddOnce(Map& map, const std::string& name, typename Map::mapped_type value) {
    if (!map.emplace(name, std::move(value)).second) throw std::logic_error("two types are registered as " + name);
}

// The key's type is open so that a `string_view` can be looked up without building a string.
template <class Map, class Key>
const typename Map::mapped_type* Find(const Map& map, const Key& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

ComponentFactory TypeRegistry::FindComponent(std::string_view name) const {
    const ComponentFactory* create = Find(_components, name);
    return create ? *create : nullptr;
}

std::shared_ptr<Asset> TypeRegistry::CreateAsset(std::string_view name) const {
    const AssetFactory* create = Find(_assets, name);
    return create ? (*create)() : nullptr;
}

const TypeRegistry::AssetSource* TypeRegistry::FindAssetSource(const std::type_info& type) const {
    return Find(_assetSources, std::type_index(type));
}

const TypeRegistry::Bindable* TypeRegistry::FindBindable(std::string_view name) const {
    return Find(_bindables, name);
}

TypeRegistry::AssetSource TypeRegistry::FileSource(std::string folder, std::string extension, AssetDecoder decode) {
    // Captures by copy, since the source outlives this call. A missing file gives null without
    // reaching the decoder.
    return [=](std::string_view name) {
        std::optional<std::string> bytes = Resources::ReadPackageFile(folder, name, extension);
        return bytes ? decode(std::move(*bytes)) : nullptr;
    };
}

void TypeRegistry::AddComponent(const std::string& name, ComponentFactory create) {
    AddOnce(_components, name, create);
}

void TypeRegistry::AddAsset(const std::string& name, AssetFactory create) {
    AddOnce(_assets, name, create);
}

// Unlike the named tables, this one lets a later source replace the earlier one for the same type.
void TypeRegistry::AddAssetSource(const std::type_info& type, AssetSource source) {
    _assetSources[type] = std::move(source);
}

void TypeRegistry::AddBindable(const std::string& name, Bindable bindable) {
    AddOnce(_bindables, name, std::move(bindable));
}

TypeRegistry& Types() {
    return Static<TypeRegistry>();
}

}  // namespace glitzway::engine

/*
 * Loads templates and assets from the package by name and keeps them in one cache. A type with a
 * source of its own is loaded by that; any other asset is a JSON file, whose "type" picks the
 * class to create before its fields are read. Whatever is added by hand goes into the same cache
 * and is found there before the package is looked at. Failures are not cached, so each new request
 * tries the file again.
 */
#include "engine/resources/resources.h"

#include <map>
#include <typeindex>

#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_loader.h"
#include "engine/types/type_registry.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kTypeKey = "type";

struct CachedAsset {
    std::shared_ptr<Asset> asset;
    // False for what `Add` put there, which the package could not give back after unloading.
    bool reloadable;
};

struct Cache {
    std::map<std::type_index, std::map<std::string, CachedAsset, std::less<>>> assets;
    std::map<std::string, Ref<GameObject>, std::less<>> templates;
};

std::shared_ptr<Asset> LoadDataAsset(std::string_view name) {
    std::optional<std::string> text = Resources::ReadPackageFile("assets", name, ".json");
    return text ? Resources::ReadAsset(ParseJson(*text)) : nullptr;
}

}  // namespace

std::shared_ptr<Asset> detail::LoadAsset(const std::type_info& type, std::string_view name) {
    // Data assets share one shelf, so that one can be asked for by any of its bases.
    const TypeRegistry::AssetSource* source = Types().FindAssetSource(type);
    // The asset found may be of another class than `type`, so callers have to cast it.
    auto& shelf = Static<Cache>().assets[source ? type : typeid(Asset)];
    if (auto cached = shelf.find(name); cached != shelf.end()) return cached->second.asset;

    try {
        std::shared_ptr<Asset> asset = source ? (*source)(name) : LoadDataAsset(name);
        if (!asset) return nullptr;
        // The name is set after loading, so a data asset's `OnLoaded` has already run by then.
        asset->SetName(std::string(name));
        shelf.emplace(name, CachedAsset{asset, true});
        return asset;
    } catch (const std::runtime_error& error) {
        LogError("Cannot load {} '{}': {}", ShortTypeName(type), name, error.what());
        return nullptr;
    }
}

void detail::ReadAssetFields(Asset& asset, const Json& json, const Reader& reader) {
    Description(asset).Read(json, reader, [](std::string_view key) { return key == kTypeKey; });
    try {
        asset.OnLoaded();
    } catch (const JsonError& error) {
        reader.Fail(json, error.what());
    }
}

namespace Resources {

Ref<GameObject> LoadTemplate(std::string_view name) {
    auto& templates = Static<Cache>().templates;
    if (auto cached = templates.find(name); cached != templates.end()) return cached->second;

    try {
        std::optional<std::string> text = ReadPackageFile("templates", name, ".json");
        return text ? AddTemplate(name, ParseJson(*text)) : nullptr;
    } catch (const JsonError& error) {
        LogError("Cannot load template '{}': {}", name, error.what());
        return nullptr;
    }
}

void Add(const std::type_info& type, std::string_view name, std::shared_ptr<Asset> asset) {
    asset->SetName(std::string(name));
    // This must choose the shelf just as `LoadAsset` does, or the asset would not be found.
    auto& shelf = Static<Cache>().assets[Types().FindAssetSource(type) ? type : typeid(Asset)];
    shelf[std::string(name)] = {std::move(asset), false};
}

Ref<GameObject> AddTemplate(std::string_view name, const Json& description) {
    auto& templates = Static<Cache>().templates;
    ObjectLoader loader(ObjectLoader::Target::Template);
    Ref<GameObject> root = loader.BuildRoot(name.substr(name.rfind('/') + 1), description);
    // Listed before its fields are read, so that templates may refer to each other.
    templates[std::string(name)] = root;
    try {
        loader.ReadFields();
    } catch (...) {
        // A half-read template must not stay listed, or the next `LoadTemplate` would return it as
        // if it were whole.
        templates.erase(std::string(name));
        throw;
    }
    return root;
}

std::shared_ptr<Asset> ReadAsset(const Json& description) {
    Reader reader = ObjectLoader::AssetReader();
    auto type = description.find(std::string(kTypeKey));
    // `Fail` has to throw here, since the next line reads through `type`.
    if (type == description.end() || !type->is_string()) reader.Fail(description, "an asset needs a 'type'");
    std::shared_ptr<Asset> asset = Types().CreateAsset(type->get<std::string>());
    if (!asset) reader.Fail(*type, fmt::format("unknown asset type {}", type->dump()));
    detail::ReadAssetFields(*asset, description, reader);
    return asset;
}

std::optional<std::string> ReadPackageFile(std::string_view folder, std::string_view name, std::string_view extension) {
    if (!StaysInsideFolder(name)) return std::nullopt;
    // The extension is appended, not substituted: "a.b" becomes "a.b.json".
    return ReadFile((Application::packageFolder() / folder / name).concat(extension));
}

void UnloadUnusedAssets() {
    for (auto& [type, shelf] : Static<Cache>().assets) {
        // A count of 1 means that only the shelf holds the asset. One that is held by another
        // asset counts as used, and may go only at a later call. Templates are not touched.
        std::erase_if(shelf,
                      [](const auto& entry) { return entry.second.reloadable && entry.second.asset.use_count() == 1; });
    }
    // What the scenes before freed would otherwise stay with the process for the next one to reuse, or not.
    malloc_trim(0);
}

}  // namespace Resources
}  // namespace glitzway::engine

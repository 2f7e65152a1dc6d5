/*
 * Turns a JSON answer into a lookup from asset path to asset name and bundle path. Private records
 * mirror the nesting of the JSON, and parsing flattens them into one index. A JSON error produces
 * a warning and an empty catalog instead of an exception.
 */
#include "presentation/assets/asset_catalog.h"

#include <nlohmann/json.hpp>

#include "engine/types/json.h"
#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::presentation {

namespace {

struct AssetRecord {
    std::string path;
    std::string name;

    // The strings here and in the records below are the JSON keys, which need not match the member
    // names.
    void Describe(engine::Fields& fields) {
        fields("path", path);
        fields("name", name);
    }
};

struct BundleRecord {
    std::string path;
    std::vector<AssetRecord> assets;

    void Describe(engine::Fields& fields) {
        fields("path", path);
        fields("asset_set", assets);
    }
};

struct CatalogRecord {
    std::vector<BundleRecord> bundles;

    void Describe(engine::Fields& fields) { fields("assetbundle_set", bundles); }
};

}  // namespace

AssetCatalog AssetCatalog::Parse(std::string_view response) {
    AssetCatalog catalog;
    try {
        engine::Json answer = engine::ParseJson(response);
        if (!answer.is_array()) throw engine::JsonError("not an array");
        util::CoreLogger::LogInfo(util::LoggerModules::AssetManager(), fmt::format("received catalog: {}", response));
        // Only the first element of the array is read. The records are converted in full before
        // the index is touched, so a conversion error leaves it empty and not half filled.
        for (const BundleRecord& bundle : engine::FromJson<CatalogRecord>(answer[0]).bundles) {
            // A bundle b1 holding an asset with path ui/shop and name Shop gives the key ui/shop
            // with the entry Shop, b1. If a path occurs twice, the later one replaces the earlier.
            for (const AssetRecord& asset : bundle.assets) catalog._index[asset.path] = {asset.name, bundle.path};
        }
    } catch (const engine::JsonError&) {
        util::CoreLogger::LogWarning(util::LoggerModules::AssetManager(),
                                     "response is not a json array - no catalog will be available");
    }
    return catalog;
}

// An unknown path yields a default Entry and, unlike the same operator on a standard map, adds
// nothing to the index.
AssetCatalog::Entry AssetCatalog::operator[](std::string_view assetPath) const {
    auto found = _index.find(assetPath);
    return found == _index.end() ? Entry() : found->second;
}

}  // namespace glitzway::presentation

#pragma once

#include <optional>

#include "presentation/assets/asset_catalog.h"
#include "presentation/assets/bundle_manager.h"
#include "presentation/assets/i_asset_manager.h"

namespace glitzway::presentation {

/// Serves assets from the downloadable bundles that a catalog lists, and falls back to the built-in resources whenever
/// that fails. On the kernel's object it holds up start-up until the catalog has come or failed to.
class AssetManager : public BundleManager, public IAssetManager {
public:
    core::ServerAddress assetServerAddress{"127.0.0.1", 8000};
    /// In seconds of real time. Start-up waits for the catalog, so this must be well short of the kernel's own limit.
    float catalogTimeout = 5;

    void Describe(engine::Fields& fields) override;
    core::TaskPtr GetInitializer(core::IServiceResolver& resolver) override;

    /// Never downloads. A bundle that is in memory is asked by the path itself, and has the last word.
    engine::Resource FindResource(const std::string& path, const std::type_info& type, bool isCascading) override;
    core::RoutineFactory GetBundleCacher(const Names& bundleNames) override;
    core::RoutineFactory GetResourceCacher(const Names& resourceNames) override;

    bool CatalogReady() const { return _catalog.has_value(); }
    std::string GetBundleName(const std::string& assetPath) const {
        return _catalog ? (*_catalog)[assetPath].bundle : "";
    }
    std::string GetAssetName(const std::string& assetPath) const { return _catalog ? (*_catalog)[assetPath].name : ""; }

private:
    class LoadFromBundleTask;

    ResourceTask MakeLoader(const std::string& path, const std::type_info& type) override;
    engine::Coroutine Init();
    engine::Coroutine CacheBundles(Names bundleNames);

    std::optional<AssetCatalog> _catalog;
};

}  // namespace glitzway::presentation

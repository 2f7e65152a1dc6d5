#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/server_address.h"
#include "core/tasks/task_factory.h"
#include "engine/resources/asset_bundle.h"

namespace glitzway::presentation {

using BundlePtr = std::shared_ptr<engine::AssetBundle>;

/// Downloads bundles through the engine's disk cache, and keeps the most often requested ones in memory.
class BundleManager : public core::TaskFactory {
public:
    /// Eviction runs before a bundle is stored, so the cache holds one more than this.
    int memoryCachedBundles = 3;
    core::ServerAddress bundleServerAddress{"127.0.0.1", 8080};
    /// When false, every download clears the disk cache first.
    bool maintainBundleCache = true;
    /// In seconds of real time.
    float bundleTimeout = 20;

    void Describe(engine::Fields& fields) override;

    std::string GetBundleUrl(const std::string& bundleName) const;
    /// The handler gets null when the bundle cannot be had.
    engine::CoroutineHandle GetBundle(const std::string& bundleName, engine::Delegate<BundlePtr> handler, int version);
    /// From memory only.
    BundlePtr GetBundle(const std::string& bundleName, int version);

protected:
    engine::Coroutine DownloadAndCache(std::string bundleName, engine::Delegate<BundlePtr> handler, int version);

private:
    struct LoadedBundle {
        /// Infinite in the frame of its first request.
        float RequestFrequency() const;

        std::string name;
        BundlePtr bundle;
        int version;
        float initialRequest;
        int numRequests = 1;
    };

    void Store(const std::string& bundleName, BundlePtr bundle, int version);
    void CollectGarbage();

    std::vector<LoadedBundle> _bundles;
};

}  // namespace glitzway::presentation

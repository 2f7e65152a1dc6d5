/*
 * Downloads bundles and keeps loaded ones in a small list in memory, with one version for each
 * name. The GetBundle that takes a handler starts DownloadAndCache, which first asks the list
 * through the other GetBundle and goes to the server on a miss. What arrives passes through Store,
 * which replaces an entry of the same name or makes room and adds a new one.
 */
#include "presentation/assets/bundle_manager.h"

#include <algorithm>
#include <limits>

#include "engine/base/text.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

namespace {

namespace Log = util::CoreLogger;

constexpr std::string_view kModule = "BundleManager";

}  // namespace

void BundleManager::Describe(engine::Fields& fields) {
    TaskFactory::Describe(fields);
    fields("memoryCachedBundles", memoryCachedBundles);
    fields("bundleServerAddress", bundleServerAddress);
    fields("maintainBundleCache", maintainBundleCache);
    fields("bundleTimeout", bundleTimeout);
}

std::string BundleManager::GetBundleUrl(const std::string& bundleName) const {
    // The name comes from the catalog, and may choose a folder but nothing else about the request.
    std::string path = engine::ReplaceAll(engine::EscapeUrl(bundleName), "%2F", "/");
    // For example, "ui/a?b" is escaped to "ui%2Fa%3Fb" and ends as "ui/a%3Fb.bundle": the slash is
    // a folder again, but the question mark cannot begin a query.
    return engine::JoinUrl("http://" + bundleServerAddress.ToString(), path + ".bundle");
}

engine::CoroutineHandle BundleManager::GetBundle(const std::string& bundleName, engine::Delegate<BundlePtr> handler,
                                                 int version) {
    return StartCoroutine(DownloadAndCache(bundleName, std::move(handler), version));
}

BundlePtr BundleManager::GetBundle(const std::string& bundleName, int version) {
    auto entry = std::ranges::find(_bundles, bundleName, &LoadedBundle::name);
    // Another version counts as a miss. The old entry stays until Store puts the new bundle in its
    // place.
    if (entry == _bundles.end() || entry->version != version) return nullptr;
    ++entry->numRequests;
    return entry->bundle;
}

// Name and handler are taken by value because the coroutine outlives the call that started it.
engine::Coroutine BundleManager::DownloadAndCache(std::string bundleName, engine::Delegate<BundlePtr> handler,
                                                  int version) {
    BundlePtr bundle = GetBundle(bundleName, version);
    if (!bundle) {
        if (!maintainBundleCache) engine::BundleRequest::ClearCache();
        std::string url = GetBundleUrl(bundleName);
        Log::LogInfo(kModule, fmt::format("for bundle {}, full url is {}", bundleName, url));
        auto request = std::make_shared<engine::BundleRequest>(url, version, bundleTimeout);
        co_yield request;

        std::string error;
        if ((bundle = request->TakeBundle(error))) {
            Log::LogDebug(kModule, fmt::format("successfully retrieved bundle {} from {}", bundleName, url));
            Store(bundleName, bundle, version);
        } else {
            Log::LogWarning(gameObject().name(), fmt::format("unable to retrieve bundle {}:{}", url, error));
        }
    }
    // Reached after a hit in memory, a download and a failure alike, so that whoever waits gets an
    // answer.
    handler(bundle);
}

void BundleManager::Store(const std::string& bundleName, BundlePtr bundle, int version) {
    if (auto old = std::ranges::find(_bundles, bundleName, &LoadedBundle::name); old != _bundles.end()) {
        Log::LogDebug(
            kModule,
            fmt::format("New version ({}) of bundle {} retrieved - unloading old version ({}) and caching new one",
                        version, bundleName, old->version));
        // The entry keeps its request count and first time, so a new version inherits the old
        // one's standing. The list does not grow, hence no eviction here.
        old->bundle = std::move(bundle);
        old->version = version;
        return;
    }
    CollectGarbage();
    Log::LogDebug(kModule, fmt::format("caching version {} of bundle {}", version, bundleName));
    _bundles.push_back({bundleName, std::move(bundle), version, engine::Time::time()});
}

// Drops one bundle at most. With a limit of 3, the fourth bundle is added freely since 3 is not
// above 3; before the fifth, one of the four goes.
void BundleManager::CollectGarbage() {
    if (_bundles.empty() || std::ssize(_bundles) <= memoryCachedBundles) return;
    auto rarest = std::ranges::min_element(_bundles, {}, &LoadedBundle::RequestFrequency);
    // An infinite minimum means that the whole list was stored at the present time. There is no
    // rate to compare yet, so nothing is dropped.
    if (std::isfinite(rarest->RequestFrequency())) _bundles.erase(rarest);
}

// Requests per second since the bundle was stored: 6 in 30 seconds give 0.2 and 2 in 5 seconds
// give 0.4, so the first would go earlier.
float BundleManager::LoadedBundle::RequestFrequency() const {
    float age = engine::Time::time() - initialRequest;
    return age > 0 ? static_cast<float>(numRequests) / age : std::numeric_limits<float>::infinity();
}

}  // namespace glitzway::presentation

/*
 * Finds assets in downloaded bundles, using a catalog that says which bundle holds a path and
 * under what name. Init fetches that catalog at start-up; until it is set, name lookups answer
 * empty texts and loader tasks wait frame by frame. A loader task then goes from path to bundle to
 * asset, and turns to the built-in resources when one of these steps gives nothing. The immediate
 * lookup sees just the bundles already in memory, which the cachers can put there beforehand.
 */
#include "presentation/assets/asset_manager.h"

#include <algorithm>

#include "core/services/service_resolver.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::presentation {

namespace {

namespace Log = util::CoreLogger;

// Loaders, cachers and the immediate lookup share this number. A bundle in memory is a hit only
// when name and version both match, so differing numbers would make them miss each other's
// bundles.
constexpr int kBundleVersion = 0;
/// Where the asset server lists its catalogues, below its address.
constexpr std::string_view kCatalogPath = "api/assetcatalogs";

int LoggerModule() {
    return util::LoggerModules::AssetManager();
}

// A request for the general type takes whatever was found, and one for a template needs an object.
// For other types the asset's own type must be equal, so an asset of a derived class is turned
// down.
bool IsOfType(const engine::Resource& resource, const std::type_info& type) {
    if (type == typeid(engine::Resource)) return static_cast<bool>(resource);
    return type == typeid(engine::GameObject) ? static_cast<bool>(resource.object)
                                              : resource.asset && typeid(*resource.asset) == type;
}

}  // namespace

// Loads one asset in the background. The routine waits for the download, while the bundle itself
// comes in through TakeFromBundle, which leaves its find in _result for the routine to test.
class AssetManager::LoadFromBundleTask : public core::CoroutineResultTask<engine::Resource> {
public:
    LoadFromBundleTask(AssetManager& manager, std::string path, const std::type_info& type)
        : _manager(manager), _path(std::move(path)), _type(type) {
        // The routine works on this task through a bare pointer, so the task has to outlive it.
        Init(manager, core::EnumerableAction::Create([this] { return LoadAsset(); }));
    }

private:
    engine::Coroutine LoadAsset() {
        while (!_manager->CatalogReady()) co_yield engine::NextFrame{};

        // Cleared so that the test further down tells what this run has found, not an earlier one.
        _result = {};
        std::string bundleName = _manager->GetBundleName(_path);
        if (bundleName.empty()) {
            Log::LogWarning(LoggerModule(), fmt::format("unable to find asset bundle for asset {}", _path));
        } else {
            engine::CoroutineHandle download =
                _manager->GetBundle(bundleName, {this, &LoadFromBundleTask::TakeFromBundle}, kBundleVersion);
            // The download calls its handler before it ends, so _result is settled once this wait
            // is over.
            co_yield download;
        }
        // Catches every miss above in one place: no catalog entry, no bundle, or an asset of the
        // wrong type. The built-in resources are asked by the full path, not by the name used
        // inside the bundle.
        if (!_result) _result = engine::Resource::Load(_path, _type);
        if (_result) InvokeResultSet();
    }

    // Both early returns leave _result empty, and that is what sends LoadAsset on to the built-in
    // resources.
    void TakeFromBundle(const BundlePtr& bundle) {
        std::string bundleName = _manager->GetBundleName(_path);
        if (!bundle) {
            return Log::LogWarning(
                LoggerModule(),
                fmt::format("unable to load bundle {} for asset {} - will try to load locally", bundleName, _path));
        }
        std::string assetName = _manager->GetAssetName(_path);
        Log::LogInfo(LoggerModule(),
                     fmt::format("requesting load of asset {} from bundle {} - waiting...", assetName, bundleName));
        engine::Resource found = bundle->LoadAsset(assetName);
        if (!IsOfType(found, _type)) {
            return Log::LogWarning(LoggerModule(),
                                   fmt::format("failed to retrieve asset {} from bundle {} - will try to load locally",
                                               _path, bundleName));
        }
        _result = found;
        Log::LogInfo(LoggerModule(), fmt::format("finished loading asset {}", _path));
    }

    engine::Ref<AssetManager> _manager;
    std::string _path;
    // The objects that typeid refers to last as long as the program, so keeping a reference is
    // enough.
    const std::type_info& _type;
};

void AssetManager::Describe(engine::Fields& fields) {
    BundleManager::Describe(fields);
    fields("assetServerAddress", assetServerAddress);
    fields("catalogTimeout", catalogTimeout);
}

core::TaskPtr AssetManager::GetInitializer(core::IServiceResolver& resolver) {
    return resolver.taskFactory().FromEnumerableAction([self = engine::Ref(*this)] { return self->Init(); });
}

engine::Coroutine AssetManager::Init() {
    std::string url = engine::JoinUrl("http://" + assetServerAddress.ToString(), kCatalogPath);
    Log::LogInfo(LoggerModule(), fmt::format("url {} requested", url));
    auto request = engine::WebRequest::Send({.url = url, .timeoutSeconds = catalogTimeout});
    co_yield request;

    // A start-up that blocks takes every step at once, and so goes without the catalog.
    if (!request->error().empty())
        Log::LogWarning(LoggerModule(), fmt::format("failed to retrieve url - {}", request->error()));
    // Set after a failed request too, so that CatalogReady turns true and the loaders waiting for
    // it can go on.
    _catalog = AssetCatalog::Parse(request->succeeded() ? request->text() : "");
}

engine::Resource AssetManager::FindResource(const std::string& path, const std::type_info& type, bool /*isCascading*/) {
    float start = engine::Time::realtimeSinceStartup();
    // A path without a catalog entry gets an empty bundle name. The loaders and cachers skip that
    // name, so such a path normally ends at the built-in resources.
    std::string bundleName = GetBundleName(path);
    // A hit counts as a request, which helps the bundle to stay in memory.
    BundlePtr bundle = GetBundle(bundleName, kBundleVersion);
    engine::Resource found = bundle ? bundle->LoadAsset(path) : engine::Resource::Load(path, type);

    float seconds = engine::Time::realtimeSinceStartup() - start;
    Log::LogDebug(LoggerModule(),
                  bundle ? fmt::format("resource {} requested immediately, loaded from bundle {} in {} seconds", path,
                                       bundleName, seconds)
                         : fmt::format("unable to obtain bundle {} from cache; loading {} locally in {} seconds",
                                       bundleName, path, seconds));
    return found;
}

ResourceTask AssetManager::MakeLoader(const std::string& path, const std::type_info& type) {
    Log::LogDebug(LoggerModule(), fmt::format("resource {} requested - adding a loader task from bundle", path));
    return std::make_shared<LoadFromBundleTask>(*this, path, type);
}

core::RoutineFactory AssetManager::GetBundleCacher(const Names& bundleNames) {
    // The names are copied into the routine, as the caller's list may be gone by the time it runs.
    return [self = engine::Ref(*this), bundleNames] { return self->CacheBundles(bundleNames); };
}

// Paths are turned into bundle names now, not when the routine runs. Call it once the catalog is
// ready, since before that each name is empty and there is nothing to fetch.
core::RoutineFactory AssetManager::GetResourceCacher(const Names& resourceNames) {
    Names bundleNames;
    for (const std::string& path : resourceNames) {
        std::string bundleName = GetBundleName(path);
        // Keeps the first of equal names, in order: paths from bundles a, b and a give the list a,
        // b.
        if (std::ranges::count(bundleNames, bundleName) == 0) bundleNames.push_back(bundleName);
    }
    return GetBundleCacher(bundleNames);
}

engine::Coroutine AssetManager::CacheBundles(Names bundleNames) {
    for (const std::string& name : bundleNames) {
        // Stands for the paths that the catalog does not list.
        if (name.empty()) continue;
        // Polled, since a cacher may be run by something that ignores what it yields.
        engine::CoroutineHandle download = GetBundle(name, nullptr, kBundleVersion);
        while (!download->isDone()) co_yield engine::NextFrame{};
    }
}

}  // namespace glitzway::presentation

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/scene_contracts.h"
#include "core/services/service.h"
#include "engine/resources/resource.h"
#include "util/collections/dictionaries.h"

namespace glitzway::presentation {

/// Answers resources by name, at once. `T` is `engine::GameObject` for a template, or a class of asset.
class IResourceLibrary {
public:
    virtual ~IResourceLibrary() = default;

    /// A cascading lookup tries the framework's folders first, where the library has any.
    template <class T>
    auto GetResource(const std::string& name, bool isCascading = false) {
        return FindResource(name, typeid(T), isCascading).template As<T>();
    }
    virtual engine::Resource FindResource(const std::string& name, const std::type_info& type, bool isCascading) = 0;
};

using ResourceTask = std::shared_ptr<core::IResultTask<engine::Resource>>;
using Names = std::vector<std::string>;
using LoadedResources = util::DefaultingDictionary<std::string, engine::Resource>;

/// The kernel's source of assets. A missing asset is no failure: its task ends `Done` with nothing.
class IAssetManager : public virtual core::IService, public IResourceLibrary, public core::ITemplateLibrary {
public:
    /// The caller starts the task.
    template <class T>
    ResourceTask LoadResource(const std::string& name) {
        return MakeLoader(name, typeid(T));
    }
    /// Calls the handler once, when every load has ended.
    void LoadResources(const Names& resourceNames, const engine::Delegate<LoadedResources>& handler);

    /// Routines that fetch bundles ahead of need, one after another.
    virtual core::RoutineFactory GetBundleCacher(const Names& bundleNames) = 0;
    virtual core::RoutineFactory GetResourceCacher(const Names& resourceNames) = 0;

    engine::Ref<engine::GameObject> GetTemplate(const std::string& name) final;

protected:
    virtual ResourceTask MakeLoader(const std::string& name, const std::type_info& type) = 0;
};

/// The kernel's; empty while there is no kernel.
engine::Ref<IAssetManager> KernelAssetManager();

}  // namespace glitzway::presentation

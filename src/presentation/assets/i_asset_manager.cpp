/*
 * Gathers several separate loads into one answer, and gives shortcuts to templates and to the
 * kernel's asset manager.
 */
#include "presentation/assets/i_asset_manager.h"

#include "core/kernel/game_application.h"

namespace glitzway::presentation {

void IAssetManager::LoadResources(const Names& resourceNames, const engine::Delegate<LoadedResources>& handler) {
    struct Batch {
        LoadedResources loaded;
        std::ptrdiff_t pending;
    };
    if (resourceNames.empty()) return handler(LoadedResources());

    // The full count is set before the first task starts, so a task that ends inside Start cannot
    // finish the batch early. Three names count 3, 2, 1, 0, and the last ending calls the handler.
    auto batch = std::make_shared<Batch>(LoadedResources(), std::ssize(resourceNames));
    for (const std::string& name : resourceNames) {
        ResourceTask task = LoadResource<engine::Resource>(name);
        task->Start([batch, name, handler, loader = engine::Ref(*task)](core::TaskEnding ending) {
            // A failed load adds no entry but is still counted below, or the handler would wait
            // forever.
            if (core::IsOk(ending)) batch->loaded.Set(name, loader->Result());
            // A loader that reports twice only takes the count below zero.
            if (--batch->pending == 0) handler(batch->loaded);
        });
    }
}

engine::Ref<engine::GameObject> IAssetManager::GetTemplate(const std::string& name) {
    return GetResource<engine::GameObject>(name);
}

engine::Ref<IAssetManager> KernelAssetManager() {
    engine::Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    return kernel ? kernel->Service<IAssetManager>() : nullptr;
}

}  // namespace glitzway::presentation

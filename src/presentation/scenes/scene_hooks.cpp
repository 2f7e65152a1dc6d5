#include "presentation/scenes/scene_hooks.h"

namespace glitzway::presentation {

core::RoutineFactory SceneExit::ExitSequence() {
    return [self = engine::Ref(this)] { return RunExit(self); };
}

engine::Coroutine SceneExit::RunExit(engine::Ref<SceneExit> exit) {
    if (exit) exit->OnActivate();
    while (exit && !exit->_done) co_yield engine::NextFrame{};
}

void AssetPreloader::Start() {
    KernelAssetManager()->LoadResources(_resourceNames, {this, &AssetPreloader::OnResourcesLoaded});
}

void AssetPreloader::OnResourcesLoaded(const LoadedResources& resources) {
    _resources = resources;
    _done = true;
}

}  // namespace glitzway::presentation

#pragma once

#include "core/kernel/scene_contracts.h"
#include "presentation/assets/i_asset_manager.h"

namespace glitzway::presentation {

/// Something that its scene's controller waits for before it starts the scene.
class ISceneEntry {
public:
    virtual ~ISceneEntry() = default;
    virtual bool Done() const = 0;
};

class SceneEntry : public engine::Behaviour, public ISceneEntry {
public:
    bool Done() const override { return _done; }

protected:
    bool _done = false;
};

/// Holds up the unloading of its scene from `OnActivate` until it sets `_done`, or is destroyed.
class SceneExit : public engine::Behaviour, public core::ISceneExit {
public:
    core::RoutineFactory ExitSequence() override;

protected:
    virtual void OnActivate() {}

    bool _done = false;

private:
    static engine::Coroutine RunExit(engine::Ref<SceneExit> exit);
};

/// Loads resources before its scene starts, and then serves them to it.
class AssetPreloader : public SceneEntry, public IResourceLibrary {
public:
    void Describe(engine::Fields& fields) override { fields("resourceNames", _resourceNames); }
    void Start() override;
    engine::Resource FindResource(const std::string& name, const std::type_info&, bool) override {
        return _resources[name];
    }

private:
    void OnResourcesLoaded(const LoadedResources& resources);

    Names _resourceNames;
    LoadedResources _resources;
};

}  // namespace glitzway::presentation

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/scenes/i_scene_manager.h"
#include "util/text/string_list_asset.h"

namespace glitzway::presentation {

/// Hides objects by name and by tag when it starts, and can show them again when it goes.
class ObjectHider : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { Deactivate(); }
    void OnDestroy() override { Reactivate(); }

    void Deactivate();
    void Reactivate();
    Removals GetDeactivations() const;

protected:
    bool _reactivate = false;

private:
    std::vector<std::string> _deactivateByName;
    std::vector<std::string> _deactivateByTag;
    bool _deactivate = true;
    Removals _deactivations;
};

/// Work for a `SceneLoader` above it to do before its scene loads.
class ISceneLoadAction {
public:
    virtual ~ISceneLoadAction() = default;
    virtual engine::Coroutine Action() = 0;
    virtual float Progress() const = 0;
    virtual std::string Name() const = 0;
};

/// Fetches the listed bundles, and those that hold the listed resources.
class ResourcesLoader : public engine::Behaviour, public ISceneLoadAction {
public:
    void Describe(engine::Fields& fields) override;
    engine::Coroutine Action() override;
    float Progress() const override { return _progress; }
    std::string Name() const override { return gameObject().name(); }

private:
    std::vector<std::shared_ptr<util::StringListAsset>> _resourceLists;
    std::vector<std::shared_ptr<util::StringListAsset>> _bundleLists;
    float _progress = 0;
};

/// Runs a scene that stands between two others: does its load actions, waits a least time, and loads the real scene.
class SceneLoader : public ObjectHider {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { StartCoroutine(Load()); }

    float Progress() const { return _progress; }

private:
    engine::Coroutine Load();

    std::string _realScene;
    Removals _removals;
    /// Whether the removals are passed on.
    bool _cleanup = true;
    engine::Ref<SceneTransition> _sceneTransition;
    /// In seconds of real time.
    float _minimumTime = 0;
    float _loadTimeout = 10;
    float _progress = 0;
};

}  // namespace glitzway::presentation

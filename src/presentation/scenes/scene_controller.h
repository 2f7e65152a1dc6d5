#pragma once

#include <string>
#include <vector>

#include "core/lifecycle/lifecycle_signals.h"
#include "engine/injection/view.h"
#include "presentation/back_key/back_button_service.h"
#include "presentation/scenes/scene_hooks.h"

namespace glitzway::presentation {

enum class SceneType { Technical, Menu, Gameplay, Advertising, Testing };

inline void DescribeEnum(engine::EnumNames<SceneType>& names) {
    names.InOrder({"Technical", "Menu", "Gameplay", "Advertising", "Testing"});
}

/// Speaks for its scene: starts it when the entries at and below it are done, and runs the exits there, side by side,
/// when the scene manager wants it gone.
class SceneController : public core::TaskFactory,
                        public core::ISceneController,
                        public IResourceLibrary,
                        public IBackButtonListener {
public:
    /// The one that woke last, or else the kernel. Empty only without a kernel.
    static engine::Ref<core::ISceneController> Current();

    engine::Event<> SceneStarted;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// False when that phase is already under way.
    bool AddEntry(engine::Ref<ISceneEntry> entry);
    bool AddExit(engine::Ref<core::ISceneExit> exit) override;
    bool ReadyToRun() const { return _readyToRun; }

    std::string SceneName() const override;
    void PrepareToUnload() override;
    bool ReadyToUnload() const override { return _readyToUnload; }
    void OnSceneClosing() override;
    engine::Transform& rootTransform() override { return transform(); }
    core::IDispatcher& dispatcher() override { return *this; }
    core::ITaskFactory& taskFactory() override { return *this; }
    core::ICoroutineFactory& coroutineFactory() override { return *this; }

    /// Asks the libraries below it, once the scene has started.
    engine::Resource FindResource(const std::string& name, const std::type_info& type, bool isCascading) override;
    bool HandleBackButtonPress() override;

private:
    engine::Coroutine Init();
    engine::Coroutine Terminate();
    void UnSubscribeFromBackButtonEvent();

    bool _handleBackButton = true;
    std::string _sceneName;
    SceneType _sceneType = SceneType::Gameplay;
    std::vector<engine::Ref<ISceneEntry>> _pendingEntries;
    std::vector<engine::Ref<core::ISceneExit>> _pendingExits;
    std::vector<engine::Ref<IResourceLibrary>> _resourceLibraries;
    bool _inEntry = false;
    bool _inExit = false;
    bool _readyToRun = false;
    bool _readyToUnload = false;
};

/// Dispatches `StartSceneSignal` when the controller on its object has started the scene.
class SceneWiringBridge : public engine::View {
public:
    void Inject(engine::Injector& inject) override { inject(_startSceneSignal); }
    void Start() override;

private:
    engine::Injected<core::StartSceneSignal> _startSceneSignal;
};

}  // namespace glitzway::presentation

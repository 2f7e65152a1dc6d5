#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/kernel_services.h"
#include "core/kernel/scene_contracts.h"
#include "core/modules/module_container.h"

namespace glitzway::core {

/// The engine's news of the application, as events.
struct IApplicationEvents {
    engine::Event<> GainedFocus;
    engine::Event<> LostFocus;
    engine::Event<> Paused;
    /// With the seconds spent paused.
    engine::Event<float> Resumed;
    engine::Event<> Quit;
    /// With the scene's build index.
    engine::Event<int> LevelLoaded;
};

/// The kernel: one object that outlives every scene, starts the application in stages, and holds its services and
/// modules. It is also the default factory of tasks and routines, and the dispatcher of the main loop.
class GameApplication : public TaskFactory, public ISceneController {
public:
    /// A start-up that takes longer, in seconds, is only warned of.
    float initTimeout = 20;
    bool AllowSynchronousCreation = true;
    /// Loaded when a synchronous creation is refused.
    std::string synchronousCreationFallbackScene;
    int targetFrameRate = 60;

    /// Empty until a start-up has begun. Warns while its stages have not all run.
    static engine::Ref<GameApplication> Instance();
    /// The same without the warning, for a caller that copes with an unfinished kernel or none.
    static engine::Ref<GameApplication> Existing();
    /// The kernel of the scene, else a copy of its template, else a bare one.
    static engine::Ref<GameApplication> CreateOrGet();
    /// Creates the kernel and runs its stages inside the call. Empty when its template does not allow that.
    static engine::Ref<GameApplication> CreateInstanceSync();
    /// Raised when a start-up that does not block has finished.
    static engine::Event<>& InitDone();

    /// Handlers for a popup whose outcome nobody awaits. They only log.
    static void PopupResultHandler(std::string_view result);
    static void PopupHandleReceiver(std::string_view handle);

    /// The start-up routine. With `block` it ends in its first step, without waiting for the injected services.
    engine::Coroutine Init(bool block);
    bool WiringServicesInitDone() const { return _wiringServicesInitDone; }
    void SetWiringServicesInitDone(bool done) { _wiringServicesInitDone = done; }

    /// The provider that the kernel holds for a service, such as `Service<IAssetManager>()`; empty when there is none.
    template <class T>
    engine::Ref<T> Service() const {
        for (const ServiceSlot& slot : _services) {
            if (engine::Ref<T> provider = slot.provider.As<T>()) return provider;
        }
        return nullptr;
    }

    IApplicationEvents& applicationEvents() { return _applicationEvents; }
    IServiceResolver& serviceResolver() const { return *_serviceResolver; }
    IModuleContainer& moduleContainer() const { return *_gameModules; }

    std::string SceneName() const override { return "<Unknown>"; }
    bool AddExit(engine::Ref<ISceneExit> /*exit*/) override { return false; }
    void PrepareToUnload() override {}
    bool ReadyToUnload() const override { return true; }
    void OnSceneClosing() override {}
    engine::Transform& rootTransform() override { return transform(); }
    IDispatcher& dispatcher() override { return *this; }
    ITaskFactory& taskFactory() override { return *this; }
    ICoroutineFactory& coroutineFactory() override { return *this; }

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnLevelWasLoaded(int buildIndex) override { _applicationEvents.LevelLoaded(buildIndex); }

private:
    class StartUp;

    struct ServiceSlot {
        ServiceType type;
        KernelServices::Resolved resolved;
        std::shared_ptr<engine::Object> initialProvider;
        engine::Ref<engine::Object> provider;
    };

    struct Statics {
        engine::Ref<GameApplication> instance;
        bool earlyAccess = true;
        bool initInProgress = false;
        engine::Event<> initDone;
    };

    void CreateResolvers();
    void AddService(const KernelServices::Declaration& service);

    std::unique_ptr<ServiceResolver> _serviceResolver;
    std::unique_ptr<ModuleContainer> _gameModules;
    std::vector<ServiceSlot> _services;
    IApplicationEvents _applicationEvents;
    float _pauseStart = 0;
    bool _wiringServicesInitDone = false;
};

}  // namespace glitzway::core

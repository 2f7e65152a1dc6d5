#pragma once

#include <string>
#include <vector>

#include "core/services/service.h"

namespace glitzway::core {

class GameApplication;
class SplashQueue;

/// A component on or below the bootstrap object that must succeed before the kernel may start.
class IApplicationPreInit : public virtual IService {
public:
    /// Raised once, with true for success, inside `Init` or later.
    engine::Event<bool> Done;

    virtual void Init() = 0;
};

/// The first code to run. It obtains the kernel, starts it (behind a splash screen, if there is one on or below this
/// object) and then switches to the opening scene.
class GameInitializer : public engine::Behaviour {
public:
    std::string openingScene = "MainMenu";

    /// Opens this scene instead. Call it before the bootstrap scene loads.
    static void OverrideOpeningScene(std::string scene);

    void Describe(engine::Fields& fields) override { fields("openingScene", openingScene); }
    void Awake() override;

private:
    /// Runs the pre-init services, and combines their results.
    class ServiceInitializer : public engine::Object {
    public:
        void Run(const std::vector<engine::Ref<IApplicationPreInit>>& services, engine::Delegate<bool> handler);

    private:
        void OnServiceDone(bool result);

        engine::Delegate<bool> _done;
        bool _currentResult = true;
        std::size_t _servicesLeft = 0;
    };

    void StartDirectly(bool servicesReady);
    void StartBehindSplash(bool servicesReady);
    engine::Coroutine KernelStartUp();
    void OnInitDone();
    void OnSplashDone();
    void SwitchScene();

    ServiceInitializer _serviceInitializer;
    engine::Ref<GameApplication> _kernel;
    engine::Ref<SplashQueue> _splashScreen;
    std::string _nextScene;
};

}  // namespace glitzway::core

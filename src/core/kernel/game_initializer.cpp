#include "core/kernel/game_initializer.h"

#include "core/kernel/game_application.h"
#include "core/kernel/kernel_log.h"
#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"
#include "util/logging/debugger.h"

namespace glitzway::core {

using engine::LogInfo;

namespace {

struct Launch {
    std::string openingScene;
    bool kernelStarted = false;
};

void GiveUp() {
    util::CoreLogger::LogError("Init", "failed to start the application");
    engine::Application::Quit();
}

}  // namespace

void GameInitializer::ServiceInitializer::Run(const std::vector<engine::Ref<IApplicationPreInit>>& services,
                                              engine::Delegate<bool> handler) {
    _done = std::move(handler);
    // All are counted first, since one may report inside its `Init`.
    _servicesLeft = services.size();
    if (services.empty()) _done(_currentResult);
    for (const engine::Ref<IApplicationPreInit>& service : services) {
        service->Done += {this, &ServiceInitializer::OnServiceDone};
        service->Init();
    }
}

void GameInitializer::ServiceInitializer::OnServiceDone(bool result) {
    if (!result) _currentResult = false;
    if (--_servicesLeft == 0) _done(_currentResult);
}

void GameInitializer::OverrideOpeningScene(std::string scene) {
    engine::Static<Launch>().openingScene = std::move(scene);
}

void GameInitializer::Awake() {
    LogInfo("+++ GameInitializer Awake");
    const std::string& requested = engine::Static<Launch>().openingScene;
    _nextScene = requested.empty() ? openingScene : requested;
    _splashScreen = gameObject().GetComponentInChildren<SplashQueue>();
    _kernel = GameApplication::CreateOrGet();

    auto services = gameObject().GetComponentsInChildren<IApplicationPreInit>();
    if (_splashScreen) {
        LogInfo("+++ GameInitializer serviceInitializer.Run ");
        _serviceInitializer.Run(services, {this, &GameInitializer::StartBehindSplash});
    } else {
        GameApplication::InitDone() += {this, &GameInitializer::OnInitDone};
        _serviceInitializer.Run(services, {this, &GameInitializer::StartDirectly});
    }
}

void GameInitializer::StartDirectly(bool servicesReady) {
    if (servicesReady) {
        StartCoroutine(KernelStartUp());
    } else {
        GiveUp();
    }
}

void GameInitializer::StartBehindSplash(bool servicesReady) {
    LogInfo("+++ GameInitializer serviceInitializer.Run result: {}", engine::BoolText(servicesReady));
    if (!servicesReady) {
        GiveUp();
        LogInfo("+++ GameInitializer serviceInitializer.Run Application.Quit result: False");
        return;
    }
    _splashScreen->Enqueue([self = engine::Ref(this)] { return self->KernelStartUp(); }, "Build Game Application");
    _splashScreen->Done += {this, &GameInitializer::OnSplashDone};
}

engine::Coroutine GameInitializer::KernelStartUp() {
    bool startedBefore = std::exchange(engine::Static<Launch>().kernelStarted, true);
    util::Debugger::Assert(!startedBefore, "GameApplication initialization called twice!");
    return _kernel->Init(false);
}

void GameInitializer::OnInitDone() {
    LogInfo("+++ GameInitializer SwitchScene nextScene: {}", _nextScene);
    SwitchScene();
}

void GameInitializer::OnSplashDone() {
    engine::Ref<engine::Object> sceneManager = _kernel->Service<ISceneSwitcher>().As<engine::Object>();
    KernelLog::Debug("GameApplication.Instance == {}", _kernel->gameObject().name());
    KernelLog::Debug("GameApplication.Instance.SceneManager =={}", sceneManager ? sceneManager->typeName() : "");
    LogInfo("+++ 2 GameInitializer SwitchScene nextScene: {}", _nextScene);
    SwitchScene();
}

void GameInitializer::SwitchScene() {
    if (engine::Ref<ISceneSwitcher> sceneManager = _kernel->Service<ISceneSwitcher>()) {
        sceneManager->SwitchScene(_nextScene);
    } else {
        engine::Scenes::Load(_nextScene);
    }
}

}  // namespace glitzway::core

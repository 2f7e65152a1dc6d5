#include "core/kernel/game_application.h"

#include "core/config/framework_config.h"
#include "core/kernel/kernel_log.h"
#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/scene/scenes.h"

namespace glitzway::core {

using engine::GameObject;
using engine::NumberText;
using engine::Ref;

namespace {

constexpr std::string_view kApplicationResourceName = "Norvik_Application";

Ref<GameApplication> CreateKernel() {
    if (Ref<GameObject> original = LoadFrameworkTemplate(kApplicationResourceName)) {
        return engine::Instantiate(original)->GetComponent<GameApplication>();
    }
    engine::LogError("Unable to load {}.prefab - creating object with defaults", kApplicationResourceName);
    return GameObject::Create("GameApplication")->AddComponent<GameApplication>();
}

}  // namespace

Ref<GameApplication> GameApplication::Instance() {
    const Statics& statics = engine::Static<Statics>();
    if (statics.earlyAccess) KernelLog::Warning("early access to application singleton - consider revising!");
    return statics.instance;
}

Ref<GameApplication> GameApplication::Existing() {
    return engine::Static<Statics>().instance;
}

engine::Event<>& GameApplication::InitDone() {
    return engine::Static<Statics>().initDone;
}

Ref<GameApplication> GameApplication::CreateOrGet() {
    Ref<GameApplication> kernel = engine::Static<Statics>().instance = engine::FindObjectOfType<GameApplication>();
    if (kernel) {
        KernelLog::Debug("an instance of GameApplication has miraculously appeared...");
        return kernel;
    }
    kernel = CreateKernel();
    if (kernel) kernel->gameObject().SetPersistent(true);
    return kernel;
}

Ref<GameApplication> GameApplication::CreateInstanceSync() {
    if (Ref<GameApplication> existing = Existing()) {
        KernelLog::Error(
            "calling GameApplication sync init while in async init - this is a serious error, unless in a special "
            "debug mode!!");
        return existing;
    }

    KernelLog::Debug("creating GameApplication instance synchronously");
    Ref<GameApplication> kernel = CreateOrGet();
    if (!kernel) {
        KernelLog::Critical("unable to obtain kernel instance!");
    } else if (kernel->AllowSynchronousCreation) {
        RunToEnd(kernel->Init(true));
        return kernel;
    } else if (const std::string& scene = kernel->synchronousCreationFallbackScene; !scene.empty()) {
        KernelLog::Debug("synchronous creation not allowed in this game - reverting to scene {}", scene);
        engine::Destroy(kernel->gameObject());
        engine::Scenes::Load(scene);
    } else {
        KernelLog::Critical("synchrnous creation not allowed in this Game!!!");
    }
    return nullptr;
}

void GameApplication::PopupResultHandler(std::string_view result) {
    KernelLog::Debug("received popup result handler: {}", result);
}

void GameApplication::PopupHandleReceiver(std::string_view handle) {
    KernelLog::Debug("received popup handle: {}", handle);
}

void GameApplication::Describe(engine::Fields& fields) {
    TaskFactory::Describe(fields);
    fields("initTimeout", initTimeout);
    fields("AllowSynchronousCreation", AllowSynchronousCreation);
    fields("synchronousCreationFallbackScene", synchronousCreationFallbackScene);
    fields("targetFrameRate", targetFrameRate);
}

void GameApplication::Awake() {
    MonoDispatcher::Awake();
    util::LoggerModules::Register();
    bool isDebugBuild = engine::Application::isDebugBuild();
    engine::LogInfo("Setting KESH logging mode : Is logging enabled - {}", engine::BoolText(isDebugBuild));
    engine::Console().SetFilter(isDebugBuild ? engine::LogLevel::Info : engine::LogLevel::Warning);
    CreateResolvers();
}

void GameApplication::CreateResolvers() {
    if (_serviceResolver) return;
    _serviceResolver = std::make_unique<ServiceResolver>(this, util::LoggerModules::GameApplication());
    _gameModules = std::make_unique<ModuleContainer>(*this, *_serviceResolver);

    AddService({ServiceType::Of<IConfigurationService>(), KernelServices::Resolved::BeforeModules,
                [](ICoroutineFactory&) { return std::make_shared<ConfigurationServiceAdaptor>(); }});
    for (const auto& service : engine::Static<KernelServices>().declarations()) AddService(service);
}

void GameApplication::AddService(const KernelServices::Declaration& service) {
    std::shared_ptr<engine::Object> initial = service.makeInitial ? service.makeInitial(*this) : nullptr;
    _services.push_back({service.type, service.resolved, initial, initial.get()});
    _serviceResolver->AddServices({service.type});
    if (service.makeFallback) _serviceResolver->AddProvider(service.makeFallback(*this));
}

void GameApplication::OnApplicationFocus(bool focused) {
    KernelLog::Info("Game {} focus at time: {}", focused ? "gained" : "lost",
                    NumberText(engine::Time::realtimeSinceStartup()));
    (focused ? _applicationEvents.GainedFocus : _applicationEvents.LostFocus)();
}

void GameApplication::OnApplicationPause(bool paused) {
    float now = engine::Time::realtimeSinceStartup();
    if (paused) {
        KernelLog::Info("Game Paused at time {}", NumberText(now));
        _pauseStart = now;
        _applicationEvents.Paused();
    } else {
        KernelLog::Info("Game Resumed at time {}, after {} seconds", NumberText(now), NumberText(now - _pauseStart));
        _applicationEvents.Resumed(now - _pauseStart);
        _pauseStart = 0;
    }
}

void GameApplication::OnApplicationQuit() {
    KernelLog::Info("application quit!");
    _applicationEvents.Quit();
}

}  // namespace glitzway::core

#include "app/startup/init_command.h"

#include "app/contexts/wiring_root.h"
#include "core/config/kesh_settings_data.h"
#include "engine/base/application.h"
#include "engine/injection/injection_binder.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/storage/preferences.h"
#include "presentation/back_key/back_button_service.h"
#include "util/preferences/launches.h"

namespace glitzway::app {

using engine::LogInfo;

namespace {
constexpr std::string_view kDebugOverlay = "Debug/DebugCanvas";
}  // namespace

void InitCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_initDoneSignal, _sceneManagerEvents, _ovraCoreServices, _crashTools);
    // Made now, to hear of every save that fails from here on.
    inject(_saveNotices);

    inject(_configurationService, _networkCheck, _clockRefresher, _serverTime);
    inject(_parameters, _notificationService, _billingService, _socialNetwork);
    // The games service is made and listened to, but signs in only when the player asks.
    inject(_socialService, _socialServiceEvents);
    // Made here, in the main context, so that the social sync is given what only this context knows. Neither syncs yet.
    inject(_gameDB, _modelSync, _socialSync);
}

void InitCommand::Execute() {
    logger->Log(Tag(), "Execute");
    LogInfo("+++ InitCommand Execute start");

    _sceneManagerEvents->SetCrashTools(*_crashTools);
    UpdateLaunchCount();
    LogInfo("+++ InitCommand Execute after UpdateLaunchCount");

    InstantiateDebug();
    LogInfo("+++ InitCommand Execute after InstantiateDebug");

    InitBackButtonService();
    LogInfo("+++ InitCommand Execute after InitBackButtonService");

    InitServices();
    LogInfo("+++ InitCommand Execute after InitServicesAsync");

    // Nothing waits for the answer, but no timed reward comes due without it.
    _serverTime->Refresh();
    EndInitSequence();
}

void InitCommand::UpdateLaunchCount() {
    engine::Preferences::SetInt(util::kTimesLaunchedKey, engine::Preferences::GetInt(util::kTimesLaunchedKey) + 1);
}

void InitCommand::InstantiateDebug() const {
    bool usesDevServer = _configurationService->GetServerUrl() == _configurationService->GetConfigParam("serverDev");
    bool wantsDebug = engine::Application::isDebugBuild() && core::KeshSettingsData::Instance().IsDebugEnabled;
    if (!usesDevServer && !wantsDebug) return;

    if (engine::Ref<engine::GameObject> overlay = engine::Resources::LoadTemplate(kDebugOverlay)) {
        engine::Instantiate(overlay)->SetPersistent(true);
    } else {
        logger->LogWarning(Tag(), fmt::format("there is no template {}", kDebugOverlay));
    }
}

void InitCommand::InitBackButtonService() const {
    auto service = WiringRoot::Find()->gameRoot()->gameObject().AddComponent<presentation::BackButtonService>();
    service->SetInterceptor(*_ovraCoreServices);
    injectionBinder().Bind<presentation::IBackButtonService>().CrossContext().ToValue(*service);
}

void InitCommand::InitServices() const {
    _notificationService->Initialize();
    if (_parameters->GetBool("AutoInitBilling", true)) _billingService->InitBilling();
    // Without it no login could succeed. It asks the player nothing.
    _socialNetwork->Init();
}

void InitCommand::EndInitSequence() const {
    LogInfo("InitCommand: KESH Initialisation is done");
    LogInfo("+++ InitCommand Execute EndInitSequence start");
    _initDoneSignal->Dispatch();
}

}  // namespace glitzway::app

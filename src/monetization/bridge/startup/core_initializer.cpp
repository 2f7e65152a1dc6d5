/*
 * Starts the SDK during the game's start-up and turns its events into the game's signals. Init
 * attaches the listeners, sets the SDK up except on a desktop, and returns a promise that is
 * already resolved. SetupOvraCommand runs Init as a step of the start-up chain and passes its own
 * Release as the continuation.
 */
#include "monetization/bridge/startup/core_initializer.h"

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

using namespace engine;

void OVraCoreInitializer::Inject(Injector& inject) {
    inject(_ovraSessionStartSignal, _ovraRestartAppSignal, _firstSceneLoadedSignal);
}

Promise<> OVraCoreInitializer::Init() {
    _firstSceneLoadedSignal->AddOnce({this, [this](const std::string&) { _firstSceneLoaded = true; }});
    // Comes before the setup, so that a ready event raised during it still finds its listener.
    ListenToOvraEvents();

    const bool isStandalone = Application::platform() == Platform::Desktop;
    LogInfo("+++ OvraCoreInitializer Init IsStandalone: {}", BoolText(isStandalone));
    // On a desktop the listeners stay attached, but neither Setup nor AppIsReady is called from
    // here.
    if (!isStandalone) InitOvraCore();
    return Promise<>::Resolved();
}

void OVraCoreInitializer::ListenToOvraEvents() {
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    hub->onOvraReady += {this, &OVraCoreInitializer::OnOvraReady};
    hub->onResumeEvent += {this, &OVraCoreInitializer::OnOvraResumed};
}

void OVraCoreInitializer::InitOvraCore() {
    LogInfo("--------- Initializing OVRA Core");
    // A failed setup skips AppIsReady but does not reach the promise, so Init resolves all the
    // same.
    if (!OVRAMgr::Instance().Setup()) return LogError("OVRA could not be set up: the game goes on without it");
    OVRAMgr::Instance().AppIsReady();
}

void OVraCoreInitializer::OnOvraReady() {
    LogInfo("OvraCoreInitialzer : OVRA is Ready - attempting to display session start");
    _ovraSessionStartSignal->Dispatch();
}

void OVraCoreInitializer::OnOvraResumed(AppLifeCycleResumeState state) {
    LogInfo("Ovra.OnOvraResumed :{}, First scene loaded: {}", state, BoolText(_firstSceneLoaded));
    // Sent on every resume, before the state is looked at, so an ordinary resume gets it as well
    // as a restart.
    OVRAMgr::Instance().AppIsReady();
    if (state != AppLifeCycleResumeState::ALCRS_RESTART_APP) return;
    LogInfo("OnOvraResumed.AppRestart -{}", BoolText(_firstSceneLoaded));
    // A restart reported before the first scene has loaded is logged and then dropped; it is not
    // sent later.
    if (_firstSceneLoaded) _ovraRestartAppSignal->Dispatch();
}

void SetupOvraCommand::Inject(Injector& inject) {
    GameCommand::Inject(inject);
    inject(_ovraCoreInitializer);
}

void SetupOvraCommand::Execute() {
    logger->Log(Tag(), "Execute");
    _ovraCoreInitializer->Init().Then({this, &SetupOvraCommand::Release});
    Retain();
}

}  // namespace glitzway::monetization

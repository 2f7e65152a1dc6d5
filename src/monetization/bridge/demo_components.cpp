/*
 * Drives the SDK's features from test scenes, through button handlers and start-up hooks. The
 * components reach the SDK through OVRAMgr and ask it for a service at the moment of use. A
 * service that is absent turns the click or the report into a no-op, except in the crash demo,
 * which logs an error. The rate-us, attribution and campaign demos call Setup() themselves in
 * Start().
 */
#include "monetization/bridge/demo_components.h"

#include "engine/base/text.h"
#include "engine/ui/widgets/input_field.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

using namespace engine;

// Scaling by the frame time keeps the turn independent of the frame rate: at speed 2, a frame of
// 0.5 seconds turns it by 1 degree.
void NativeCampaignDemoSceneCubeRotator::Update() {
    transform().Rotate({0, _speed * Time::deltaTime(), 0});
}

// The crash waits for the ready event, because the crash tool is asked for as soon as the
// coroutine starts.
void OVRACrashToolDemo::Awake() {
    OvraEventSystem::Instance()->onOvraReady += {this, &OVRACrashToolDemo::OnOvraReady};
}

void OVRACrashToolDemo::OnOvraReady() {
    StartCoroutine(LeaveCrumbsAndCrash());
}

Coroutine OVRACrashToolDemo::LeaveCrumbsAndCrash() {
    const Ref<IOvraCrashTool> crashTool = OVRAMgr::Instance().GetCrashMonitoringToolService();
    // Without the tool there would be no report to look at, so the demo ends here and does not
    // crash.
    if (!crashTool) {
        LogError("CrashMonitoringToolService not enabled");
        co_return;
    }
    crashTool->AddBreadCrumb("CrashMonitoringTool demo, you'll see me in the crash description in Hockey site");
    co_yield Seconds{kSecondsBeforeTheCrash};
    // The text names the 10 seconds of kSecondsBeforeTheCrash, so change the two together.
    crashTool->AddBreadCrumb("CrashMonitoringTool demo, waited 10 seconds !, not crashing, throwing null");
    const Ref<GameObject> nothing;
    // The Ref is empty, and reading the name through it is the intended crash.
    LogInfo("{}", nothing->name());
}

void RateUsDemo::Describe(Fields& fields) {
    fields.Handler("onAddSatisfactionPointClick", this, &RateUsDemo::onAddSatisfactionPointClick);
    fields.Handler("onAddLargeSatClick", this, &RateUsDemo::onAddLargeSatClick);
    fields.Handler("onShouldShowClick", this, &RateUsDemo::onShouldShowClick);
    fields.Handler("onShowClick", this, &RateUsDemo::onShowClick);
    fields.Handler("onNeverShowClick", this, &RateUsDemo::onNeverShowClick);
}

void RateUsDemo::Start() {
    OVRAMgr::Instance().Setup();
}

void RateUsDemo::onAddSatisfactionPointClick() {
    if (const auto rateUs = OVRAMgr::Instance().GetRateUs()) {
        LogInfo("onAddSatisfactionPointClick:: result - {}", BoolText(rateUs->SmallSatisfactionPointReached()));
    }
}

void RateUsDemo::onAddLargeSatClick() {
    if (const auto rateUs = OVRAMgr::Instance().GetRateUs()) {
        LogInfo("onAddLargeSatClick:: result - {}", BoolText(rateUs->LargeSatisfactionPointReached()));
    }
}

void RateUsDemo::onShouldShowClick() {
    if (const auto rateUs = OVRAMgr::Instance().GetRateUs()) {
        LogInfo("onShouldShowClick:: result - {}", BoolText(rateUs->ShouldShowRateUs()));
    }
}

// Shows the dialog without asking ShouldShowRateUs() first, so the two buttons can be tried apart.
void RateUsDemo::onShowClick() {
    if (const auto rateUs = OVRAMgr::Instance().GetRateUs()) rateUs->Show(false);
}

void RateUsDemo::onNeverShowClick() {
    if (const auto rateUs = OVRAMgr::Instance().GetRateUs()) rateUs->NeverShow();
}

void AppsFlyerDemoScript::Start() {
    // A failed setup ends the demo before anything is reported.
    if (!OVRAMgr::Instance().Setup()) return;
    if (const auto appsFlyer = OVRAMgr::Instance().GetAppsFlyerService()) appsFlyer->ReportPurchase("555", "USD");
}

void NativeCampaignDemoScene::Describe(Fields& fields) {
    fields.Handler("onShowClick", this, &NativeCampaignDemoScene::onShowClick);
    fields.Handler("onHideClick", this, &NativeCampaignDemoScene::onHideClick);
}

void NativeCampaignDemoScene::Start() {
    const Ref<GameObject> canvas = GameObject::Find("Canvas");
    // The canvas stays hidden during the setup, so its buttons cannot be clicked before the SDK
    // has been set up.
    engine::SetActive(canvas, false);
    // The canvas is inactive at this point, so the search has to include inactive objects.
    if (canvas) _input = canvas->GetComponentInChildren<InputField>(Search::IncludeInactive);
    OVRAMgr::Instance().Setup();
    engine::SetActive(canvas, true);
}

// Read afresh at each click: if the text is edited between the two clicks, Hide() names another
// location than Show() did.
std::string NativeCampaignDemoScene::Location() const {
    const std::string typed = _input ? _input->text() : "";
    return typed.empty() ? kDefaultLocation : typed;
}

void NativeCampaignDemoScene::onShowClick() {
    if (const auto campaigns = OVRAMgr::Instance().GetNativeCampaign()) campaigns->Show(Location());
}

void NativeCampaignDemoScene::onHideClick() {
    if (const auto campaigns = OVRAMgr::Instance().GetNativeCampaign()) campaigns->Hide(Location());
}

}  // namespace glitzway::monetization

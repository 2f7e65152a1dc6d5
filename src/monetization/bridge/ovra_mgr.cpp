/*
 * Starts the native publishing SDK through the platform's back end and gives the game a service
 * object for each feature. `Setup` goes through fixed stages: load the configuration, set up the
 * services, start the back end, register the native callbacks, then tell the services that it has
 * started. The typed getters share one lookup, which makes a service from its table row on first
 * request and keeps it. Whether a call gets through depends on three things: a back end exists,
 * `Setup` has been entered, or the native start has returned.
 */
#include "monetization/bridge/ovra_mgr.h"

#include <algorithm>

#include "engine/scene/messages.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/platforms/service_managers.h"
#include "monetization/bridge/service_table.h"
#include "monetization/bridge/support/build_information.h"
#include "monetization/bridge/support/ovra_files.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {

using namespace engine;

OVRAMgr& OVRAMgr::Instance() {
    return Static<OVRAMgr>();
}

// The back end is made here, long before `Setup`, which is why the plain forwarding calls further
// down test `_impl` alone.
OVRAMgr::OVRAMgr() : _impl(CreateServiceManager()) {}

// Defined here because the header only declares `IOvraServiceManager`, and `unique_ptr` needs the
// complete type to delete it.
OVRAMgr::~OVRAMgr() = default;

bool OVRAMgr::Setup(const std::optional<std::string>& language, std::string configJson) {
    if (!_impl) return false;
    // The flag goes up before any work is done, since `SetupServices` fetches through
    // `GetService`, which answers null while it is down.
    if (std::exchange(_ovraSetup, true)) return true;

    OvraEventSystem::Instance();
    const auto build = OvraSerializedData::Instance();
    OvraUtils::NativeLog(build ? build->ToString() : "LogOvraVersions:: null");
    // This comes before the services, so that `LocalConfig` is already filled when their `Setup`
    // runs.
    if (!LoadConfiguration(std::move(configJson))) return false;
    SetupServices();

    const bool started = _impl->Setup(_configJson, language);
    // Set whatever `started` says, so a back end that answers false still gets its callbacks
    // registered; only the announcement is left out.
    _nativeOvraStarted = true;
    OvraEventSystem::RegisterNativeCallbacksAfterOvraInitialization();
    if (started) AnnounceStart();
    return started;
}

bool OVRAMgr::LoadConfiguration(std::string configJson) {
    if (configJson.empty()) {
        LogInfo("Reading ovra json configuration from steamingAssets/ovra.json file !");
        configJson = OvraUtils::ReadOvraConfigFromFile();
    }
    if (configJson.empty()) {
        LogError("Null or empty ovra configuration json, please put it in Assets/SteamingAssets/ovra.json !");
        return false;
    }
    // Reached only with a non-empty text, so a failed load leaves the earlier configuration as it
    // was.
    _configJson = std::move(configJson);
    OvraUtils::NativeLog("ovra config: " + _configJson);
    _ovraLocalConfig = OvraLocalConfig(_configJson);

    if (LocalConfig().GetBool({"appsFlyer", "included"}, false) &&
        LocalConfig().GetBool({"singular", "included"}, false)) {
        LogError("appsFlyer and singluar are both included. this is not allowed. build will fail.");
    }
    // Only the exact text "yes" turns this on; a missing key reads as "" and turns it off, even
    // after `SetDebugMode(true)`.
    _debugMode = LocalConfig().GetString({"global", "debug"}, "") == "yes";
    if (_debugMode) LogInfo("OVRA in debug mode !!");
    return true;
}

void OVRAMgr::SetupServices() {
    for (const ServiceRow& row : ServiceTable()) {
        // A row without this text is skipped here: its service is still made when a getter asks,
        // but it gets neither `Setup` nor `ovraStartedEvent` from this class.
        if (row.notSetUp.empty()) continue;
        const Ref<IOvraService> service = GetService(row.className);
        // Registered before its `Setup` is tried, so a service that answers false still hears of
        // the start.
        if (service) _registeredServices.push_back(service);
        if (!service || !service->Setup()) LogInfo("{}", row.notSetUp);
    }
}

void OVRAMgr::AnnounceStart() {
    const AppLifeCycleResumeState state = GetAppLifecycleManager()->OnResume();
    LogInfo("OVRAMgr::Start resume state: {}", state);
    for (const Ref<IOvraService>& service : _registeredServices) {
        // Caught for each service separately, so that one that throws does not keep the later ones
        // from hearing of the start.
        try {
            service->ovraStartedEvent();
        } catch (const std::exception& error) {
            OvraUtils::LogException(error);
        }
    }
    // Sent last, after the registered services have had their start event; a state of `ALCRS_NONE`
    // sends nothing.
    if (state != AppLifeCycleResumeState::ALCRS_NONE) {
        SendMessage(OvraEventSystem::Instance()->gameObject(), "OnResumeEvent", state);
    }
}

bool OVRAMgr::isOvraValid() const {
    // Without a back end `Setup` returns before raising the flag, so this stays false there, and
    // silently.
    if (!_ovraSetup && _impl) LogError("ovra setup was not finished yet, ovra services are not registered !");
    return _ovraSetup;
}

Ref<IOvraService> OVRAMgr::GetService(std::string_view className) {
    // The name must be in the table, because the result of the search is dereferenced unchecked.
    const ServiceRow& row = *std::ranges::find(ServiceTable(), className, &ServiceRow::className);
    // Both kinds of row give null before `Setup`; a row that may be asked early just does so
    // without the error log.
    if (row.mayBeAskedEarly ? !_ovraSetup : !isOvraValid()) return nullptr;

    if (!row.create) {
        LogInfo("OVRAMgr::GettingServiceByReflection: {} type NULL ! assembly:monetization", className);
        const bool isError = className == "OvraGameLevelDataService";
        // The row's own text is written only once the native start has returned, so requests
        // during `SetupServices` leave just the line above.
        if (_nativeOvraStarted) Console().Write(isError ? LogLevel::Error : LogLevel::Info, row.missing);
        return nullptr;
    }
    // The map keeps only a view of its key, so it takes the row's name and not the caller's. The
    // first request inserts an empty pointer, which `create` then fills; later requests find the
    // same object.
    std::unique_ptr<IOvraService>& service = _services[row.className];
    if (!service) service = row.create();
    return *service;
}

// This and the getters below differ only in the row name and the type of the cast, and the two
// must fit the same row.
Ref<IOvraAppLifeCycleManager> OVRAMgr::GetAppLifecycleManager() {
    return GetService("OvraAppLifeCycleManager").As<IOvraAppLifeCycleManager>();
}

Ref<IOvraLocationManagerService> OVRAMgr::GetLocationManagerService() {
    return GetService("OvraLocationManagerService").As<IOvraLocationManagerService>();
}

Ref<IOvraRewardedAds> OVRAMgr::GetRewardedAdsService() {
    return GetService("OvraRewardedAds").As<IOvraRewardedAds>();
}

Ref<IOvraAnalytics> OVRAMgr::GetAnalyticsService() {
    return GetService("OvraAnalyticsService").As<IOvraAnalytics>();
}

Ref<IOvraBilling> OVRAMgr::GetBilling() {
    return GetService("OvraBillingService").As<IOvraBilling>();
}

Ref<IOvraRateUs> OVRAMgr::GetRateUs() {
    return GetService("OvraRateUsService").As<IOvraRateUs>();
}

Ref<IOvraAudience> OVRAMgr::GetAudience() {
    return GetService("OvraAudience").As<IOvraAudience>();
}

Ref<IOvraConsent> OVRAMgr::GetConsentService() {
    return GetService("OvraConsent").As<IOvraConsent>();
}

Ref<IOvraAppsFlyer> OVRAMgr::GetAppsFlyerService() {
    return GetService("OvraAppsFlyerService").As<IOvraAppsFlyer>();
}

Ref<IOvraCrashTool> OVRAMgr::GetCrashMonitoringToolService() {
    return GetService("OvraCrashToolService").As<IOvraCrashTool>();
}

Ref<IOvraExternalConfiguration> OVRAMgr::GetExternalConfiguration() {
    return GetService("OvraExternalConfiguration").As<IOvraExternalConfiguration>();
}

Ref<IOvraInAppPurchase> OVRAMgr::GetInAppPurchase() {
    return GetService("OvraInAppPurchase").As<IOvraInAppPurchase>();
}

Ref<IOvraBanners> OVRAMgr::GetBannersService() {
    return GetService("OvraBannersService").As<IOvraBanners>();
}

Ref<IOvraShare> OVRAMgr::GetShare() {
    return GetService("OvraShareService").As<IOvraShare>();
}

Ref<IOvraSocial> OVRAMgr::GetSocial() {
    return GetService("OvraSocialService").As<IOvraSocial>();
}

Ref<IOvraCrossDevicePersistency> OVRAMgr::GetCrossDevicePersistency() {
    return GetService("OvraCrossDevicePersistencyService").As<IOvraCrossDevicePersistency>();
}

Ref<IOvraGameLevelData> OVRAMgr::GetGameLevelDataService() {
    return GetService("OvraGameLevelDataService").As<IOvraGameLevelData>();
}

Ref<IOvraSplash> OVRAMgr::GetSplashService() {
    return GetService("OvraSplashService").As<IOvraSplash>();
}

Ref<IOvraSingular> OVRAMgr::GetSingular() {
    return GetService("OvraSingular").As<IOvraSingular>();
}

Ref<IOvraNativeCampaign> OVRAMgr::GetNativeCampaign() {
    return GetService("OvraNativeCampaign").As<IOvraNativeCampaign>();
}

void OVRAMgr::AppIsReady() {
    // A call before the native start is dropped, not kept for later.
    if (_nativeOvraStarted) GetAppLifecycleManager()->AppIsReady();
}

bool OVRAMgr::OnBackPressed() {
    // Before the native start this is false, which leaves the back key to the game.
    return _nativeOvraStarted && GetAppLifecycleManager()->OnBackPressed();
}

void OVRAMgr::PurchaseAd() {
    // Passed on as soon as there is a back end, without waiting for `Setup`; the next four calls
    // do the same.
    if (_impl) _impl->PurchaseAd();
}

void OVRAMgr::CancelPurchaseAd() {
    if (_impl) _impl->CancelPurchaseAd();
}

void OVRAMgr::ReportLevel(int level) {
    if (_impl) _impl->ReportLevel(level);
}

void OVRAMgr::SetLanguage(const std::string& language) {
    if (_impl) _impl->SetLanguage(language);
}

void OVRAMgr::SetSceneName(const std::string& sceneName) {
    if (_impl) _impl->SetSceneName(sceneName);
}

std::string OVRAMgr::GetStore() const {
    return _impl ? _impl->GetStore() : "";
}

std::optional<std::string> OVRAMgr::GetAppID() const {
    // `_impl` needs no test of its own: only `Setup` raises this flag, after checking the back
    // end.
    return _nativeOvraStarted ? _impl->GetAppID() : std::nullopt;
}

std::string OVRAMgr::BundleIdentifier() const {
    return OvraUtils::BundleIdentifier();
}

Ref<IOvraServiceManager> OVRAMgr::GetImplementation() const {
    return _impl.get();
}

}  // namespace glitzway::monetization

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/billing/ovra_billing.h"
#include "monetization/bridge/services/analytics.h"
#include "monetization/bridge/services/app_life_cycle.h"
#include "monetization/bridge/services/campaigns.h"
#include "monetization/bridge/services/locations.h"
#include "monetization/bridge/services/native_campaign.h"
#include "monetization/bridge/services/optional_packages.h"
#include "monetization/bridge/services/privacy.h"
#include "monetization/bridge/services/rate_us.h"
#include "monetization/bridge/services/reporting.h"
#include "monetization/bridge/services/rewarded_ads.h"
#include "monetization/bridge/services/social.h"
#include "monetization/bridge/support/ovra_local_config.h"

namespace glitzway::monetization {

class IOvraServiceManager;

/// The game's one way into the native publishing SDK: it starts the SDK and hands out a service for each feature. On a
/// desktop there is no SDK, so calls do nothing.
class OVRAMgr {
public:
    static OVRAMgr& Instance();

    OVRAMgr();
    ~OVRAMgr();

    /// Without a configuration it reads the package's. Only the first call does anything; later ones answer true.
    bool Setup(const std::optional<std::string>& language = std::nullopt, std::string configJson = {});

    /// Each is empty before `Setup`, and for a feature that this build lacks.
    engine::Ref<IOvraAppLifeCycleManager> GetAppLifecycleManager();
    engine::Ref<IOvraLocationManagerService> GetLocationManagerService();
    engine::Ref<IOvraRewardedAds> GetRewardedAdsService();
    engine::Ref<IOvraAnalytics> GetAnalyticsService();
    engine::Ref<IOvraBilling> GetBilling();
    engine::Ref<IOvraRateUs> GetRateUs();
    engine::Ref<IOvraAudience> GetAudience();
    engine::Ref<IOvraConsent> GetConsentService();
    engine::Ref<IOvraAppsFlyer> GetAppsFlyerService();
    engine::Ref<IOvraCrashTool> GetCrashMonitoringToolService();
    engine::Ref<IOvraExternalConfiguration> GetExternalConfiguration();
    engine::Ref<IOvraInAppPurchase> GetInAppPurchase();
    engine::Ref<IOvraBanners> GetBannersService();
    engine::Ref<IOvraShare> GetShare();
    engine::Ref<IOvraSocial> GetSocial();
    engine::Ref<IOvraCrossDevicePersistency> GetCrossDevicePersistency();
    engine::Ref<IOvraGameLevelData> GetGameLevelDataService();
    engine::Ref<IOvraSplash> GetSplashService();
    engine::Ref<IOvraSingular> GetSingular();
    engine::Ref<IOvraNativeCampaign> GetNativeCampaign();

    void AppIsReady();
    /// True when the SDK has used up the back key.
    bool OnBackPressed();
    /// Tell the SDK that the player owns, or does not own, the product that removes adverts.
    void PurchaseAd();
    void CancelPurchaseAd();
    void ReportLevel(int level);
    void SetLanguage(const std::string& language);
    void SetSceneName(const std::string& sceneName);

    std::string GetStore() const;
    std::optional<std::string> GetAppID() const;
    std::string BundleIdentifier() const;
    /// The platform's back end; empty on a desktop.
    engine::Ref<IOvraServiceManager> GetImplementation() const;

    const std::string& ConfigJson() const { return _configJson; }
    const OvraLocalConfig& LocalConfig() const { return _ovraLocalConfig; }
    bool DebugMode() const { return _debugMode; }
    void SetDebugMode(bool debugMode) { _debugMode = debugMode; }
    /// True once the back end's start has returned, whatever its result.
    bool NativeOvraStarted() const { return _nativeOvraStarted; }
    /// Whether `Setup` has been entered. If not, it logs an error, unless the platform has no SDK.
    bool isOvraValid() const;

private:
    bool LoadConfiguration(std::string configJson);
    void SetupServices();
    void AnnounceStart();
    engine::Ref<IOvraService> GetService(std::string_view className);

    std::unique_ptr<IOvraServiceManager> _impl;
    std::map<std::string_view, std::unique_ptr<IOvraService>> _services;
    std::vector<engine::Ref<IOvraService>> _registeredServices;
    std::string _configJson;
    OvraLocalConfig _ovraLocalConfig;
    bool _debugMode = false;
    bool _ovraSetup = false;
    bool _nativeOvraStarted = false;
};

}  // namespace glitzway::monetization

/*
 * Lists the features of the SDK as data: a class name, a factory and the messages to log when the
 * service is missing or fails. Nothing is created here; a service comes into being only when a
 * reader of the table calls its row's factory. ServiceTable is the one way to reach the rows from
 * outside.
 */
#include "monetization/bridge/service_table.h"

#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/services/native_campaign.h"

namespace glitzway::monetization {
namespace {

// Rows are filled by position, and the two messages have the same type, so swapping them still
// compiles. The last flag may be left out and is then false; the analytics, crash tool and
// AppsFlyer rows set it. Moving a row changes the set-up order. A row with a null factory still
// carries its messages, so check the pointer before calling it.
constexpr ServiceRow kServices[] = {
    {"OvraAppLifeCycleManager", CreateOvraAppLifeCycleManager, "AppLifeCycleManager not initialized !",
     "Please install OvraAppLifeCycleManager !"},
    {"OvraCrossDevicePersistencyService", nullptr, "CrossDevicePersistency not initialized !",
     "Could not initiate OvraCrossDevicePersistency !"},
    {"OvraBillingService", CreateOvraBillingService, "Billing not initialized !", "Could not initiate OvraBilling !"},
    {"OvraRateUsService", CreateOvraRateUsService, "RateUs not initialized !", "Could not initiate OvraRateUs !"},
    {"OvraShareService", nullptr, "Share not initialized !", "Could not initiate OvraShare !"},
    {"OvraSocialService", CreateOvraSocialService, "Social not initialized !",
     "Could not initiate OvraSocialService !"},
    {"OvraAudience", CreateOvraAudience, "OVRA Audience not initialized!", "Could not initiate OvraAudience !"},
    {"OvraInAppPurchase", CreateOvraInAppPurchase, "OVRA InAppPurchase not initialized!",
     "Could not initiate OvraInAppPurchase !"},
    {"OvraExternalConfiguration", CreateOvraExternalConfiguration, "OVRA External Configuration not initialized!",
     "Please install OvraExternalConfiguration !"},
    {"OvraAnalyticsService", CreateOvraAnalyticsService, "OVRA Analytics not inititalized  !",
     "Please import OVRAAnalytics.enginepackage to use Analytics services !", true},
    {"OvraLocationManagerService", CreateOvraLocationManagerService, "location manager not inititalized  !",
     "Please import Monetization.enginepackage !"},
    {"OvraRewardedAds", CreateOvraRewardedAds, "RewardedAds not initialized !",
     "Please import OVRARewardedAds.enginepackage !"},
    {"OvraGameLevelDataService", nullptr, "GLD not initialized !", "Please import GameLevelData.enginepackage !"},
    {"OvraSplashService", nullptr, "Splash not initialized !",
     "Please import Splash.enginepackage before SetupSplash !"},
    {"OvraBannersService", nullptr, "Banners not initialized !",
     "Please import OVRABanners.enginepackage before Banners setup !"},
    {"OvraCrashToolService", CreateOvraCrashToolService, "CrashMonitoringTool not initialized !",
     "Please import OVRACrashTool.enginepackage to use CrashMonitoringTool services !", true},
    {"OvraNativeCampaign", CreateOvraNativeCampaign, "NativeCampaign not initialized !",
     "Could not initiate OvraNativeCampaign !"},
    {"OvraSingular", nullptr, "Singular not initialized !", "Could not initiate OvraSingular !"},
    {"OvraConsent", CreateOvraConsent, "", ""},
    {"OvraAppsFlyerService", CreateOvraAppsFlyerService, "",
     "Please import OVRAAppsFlyer.enginepackage to use AppsFlyer services !", true},
};

}  // namespace

// The span refers to a constant array that lives as long as the program, so callers may keep it.
// Its length comes from the array, and a new row needs no count to be updated.
std::span<const ServiceRow> ServiceTable() {
    return kServices;
}

}  // namespace glitzway::monetization

/*
 * Gives the game one persistent object through which it reaches the SDK's services. Calls from the
 * game look up the service they need in the manager each time and mostly log an error when it is
 * absent. Results come back the other way: the hub raises events, and the handlers here turn them
 * into overridable-style notifications such as OnMuteSound or run a stored delegate. Delegates for
 * locations are kept by name until that location closes, while a rewarded video has a single
 * pending one. Awake must set up the manager and subscribe before any of this works.
 */
#include "monetization/bridge/ovra_facade.h"

#include <array>

#include "engine/base/statics.h"
#include "monetization/analytics/analytics_targets.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {

using namespace engine;

namespace {

// The position in this list is the numeric value of InterstitialLocation, so both must keep the
// same order: value 4 gives "fail" and value 10 gives "retry".
constexpr std::array<std::string_view, 11> kLocationNames = {
    "sessionStart", "sceneTransitions", "achievementWon", "backToMainMenu", "fail", "genericLocation",
    "inScene",      "postLevel",        "preLevel",       "replayLevel",    "retry"};
constexpr std::string_view kSessionStart = "sessionStart";
constexpr std::string_view kMoreApps = "moreApps";
/// Flurry and deltaDNA, the targets of timed events.
constexpr std::int64_t kTimedEventTargets = 5;

// Holds the facade that Awake accepted first; until then Instance gives a null reference.
struct FacadeState {
    Ref<Ovra> instance;
};

void Missing(std::string_view operation, std::string_view service, std::string_view outcome = "Will return false") {
    LogError("Ovra: {} called although {} service does not exist. {}", operation, service, outcome);
}

}  // namespace

Ref<Ovra> Ovra::Instance() {
    return Static<FacadeState>().instance;
}

std::optional<std::string> Ovra::InterstitialLocationToString(InterstitialLocation location) {
    // A negative value becomes a huge index in the cast, so the one comparison below rejects
    // values beyond either end.
    const auto index = static_cast<std::size_t>(location);
    if (index >= kLocationNames.size()) return std::nullopt;
    return std::string(kLocationNames[index]);
}

void Ovra::Awake() {
    FacadeState& state = Static<FacadeState>();
    // A second copy, for example from loading its scene again, removes its whole object and leaves
    // the first in charge.
    if (state.instance) return DestroyImmediate(Ref(gameObject()));
    gameObject().SetPersistent(true);
    state.instance = *this;
    // After a failed setup the object stays as the instance, but it has no subscriptions and
    // starts no service.
    if (!OVRAMgr::Instance().Setup(std::nullopt, {})) {
        LogError("OVRA failed to initialize.");
        return;
    }
    // Comes before the services start, so that events raised while billing, social or the manager
    // get going already find their handlers.
    SubscribeToOvraEvents();
    if (const auto billing = OVRAMgr::Instance().GetBilling()) billing->InitBilling();
    if (const auto social = OVRAMgr::Instance().GetSocial()) social->Init();
    OVRAMgr::Instance().AppIsReady();
}

void Ovra::OnDestroy() {
    // A duplicate destroyed by Awake is not the stored instance and never subscribed, so it has
    // nothing to remove.
    if (Static<FacadeState>().instance.lifetime() == lifetime()) UnsubscribeFromOvraEvents();
}

// Each handler added here needs its counterpart in UnsubscribeFromOvraEvents, or the hub would
// keep calling an object that is gone.
void Ovra::SubscribeToOvraEvents() {
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    if (!hub) return;
    _subscribed = true;
    hub->onOvraReady += {this, &Ovra::ShowSessionStart};
    hub->onResumeEvent += {this, &Ovra::OnResume};
    hub->pauseGameMusicEvent += {this, &Ovra::OnPauseMusic};
    hub->onLocationLoadedEvent += {this, &Ovra::OnLocationLoaded};
    hub->onClosedEvent += {this, &Ovra::OnClosed};
    hub->onRewardedAdDidClosedWithResultEvent += {this, &Ovra::OnRewardedVideoClosed};
    hub->onRewardedAdIsReadyEvent += {this, &Ovra::OnVideoReady};
    hub->onRewardedAdIsNotReadyEvent += {this, &Ovra::OnVideoNotReady};
    hub->onBillingPurchased += {this, &Ovra::OnBillingPurchased};
    hub->onSocialAuthenticate += {this, &Ovra::OnSocialAuthenticate};
}

void Ovra::UnsubscribeFromOvraEvents() {
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    // The flag makes a repeated call harmless and skips the removal when setup never got as far as
    // subscribing.
    if (!hub || !std::exchange(_subscribed, false)) return;
    hub->onOvraReady -= {this, &Ovra::ShowSessionStart};
    hub->onResumeEvent -= {this, &Ovra::OnResume};
    hub->pauseGameMusicEvent -= {this, &Ovra::OnPauseMusic};
    hub->onLocationLoadedEvent -= {this, &Ovra::OnLocationLoaded};
    hub->onClosedEvent -= {this, &Ovra::OnClosed};
    hub->onRewardedAdDidClosedWithResultEvent -= {this, &Ovra::OnRewardedVideoClosed};
    hub->onRewardedAdIsReadyEvent -= {this, &Ovra::OnVideoReady};
    hub->onRewardedAdIsNotReadyEvent -= {this, &Ovra::OnVideoNotReady};
    hub->onBillingPurchased -= {this, &Ovra::OnBillingPurchased};
    hub->onSocialAuthenticate -= {this, &Ovra::OnSocialAuthenticate};
}

// Tried both when the SDK becomes ready and when the location reports that it has loaded. If it
// isn't ready at the first, the second gets another chance.
void Ovra::ShowSessionStart() {
    ShowLocation(std::string(kSessionStart), nullptr);
}

void Ovra::OnResume(AppLifeCycleResumeState state) {
    // Goes out on every resume, whatever the state, and before the game hears of a restart or a
    // new session.
    OVRAMgr::Instance().AppIsReady();
    if (state == AppLifeCycleResumeState::ALCRS_RESTART_APP) OnRestartGame();
    if (state == AppLifeCycleResumeState::ALCRS_NEW_SESSION) OnNewSession();
}

void Ovra::OnPauseMusic(bool mute) {
    mute ? OnMuteSound() : OnUnmuteSound();
}

void Ovra::OnLocationLoaded(const std::string& location, std::int64_t) {
    if (location == kSessionStart) ShowSessionStart();
}

void Ovra::OnClosed(const std::string& location, std::int64_t) {
    if (location == kSessionStart) OnSessionStartHidden();
    const auto waiting = mLocationManagerCompletionDelegates.find(location);
    if (waiting == mLocationManagerCompletionDelegates.end()) return;
    // The delegate is taken out before it runs. It may show the same location again, which stores
    // a new delegate under that name, and erasing afterwards would drop the new one.
    const Done done = std::move(waiting->second);
    mLocationManagerCompletionDelegates.erase(waiting);
    if (done) done();
}

// The pending delegate is cleared before it is called, so it runs once, and it may itself ask for
// another video without having its new delegate wiped.
void Ovra::OnRewardedVideoClosed(bool watched) {
    // A video that somebody else started has nobody waiting here.
    if (const Watched pending = std::exchange(mRewardedVideoResultDelegate, nullptr)) pending(watched);
}

// Three outcomes: Failed is reported to the game, Success without a billing error is handled as a
// purchase, and everything else ends here with no notification.
void Ovra::OnBillingPurchased(const PurchaseIAPResult& result) {
    if (result.result == PurchaseIAPResultCode::Failed) return OnPurchaseFailed(result.purchasedItem);
    if (result.result != PurchaseIAPResultCode::Success || result.error != BillerErrors::NO_ERROR) return;
    const Ref<IOvraBilling> billing = OVRAMgr::Instance().GetBilling();
    // Ads are turned off before the game is told of the purchase, so its handler already runs with
    // that done.
    if (billing && billing->IsNoAdsItem(result.purchasedItem.id)) DisableAdsPermanently();
    // Tells a restored item from a new purchase; without a billing service it counts as new.
    OnPurchaseOrRestoreSucceeded(result.purchasedItem, billing && billing->IsRestoreInProgress());
}

void Ovra::OnSocialAuthenticate(bool signedIn) {
    signedIn ? OnGameServicesLoginSucceeded() : OnGameServicesLoginFailed();
}

bool Ovra::IsRewardedVideoAvailable() {
    const auto videos = OVRAMgr::Instance().GetRewardedAdsService();
    if (!videos) Missing("IsRewardedVideoAvailable", "rewarded ads");
    return videos && videos->IsAdReady();
}

void Ovra::ShowRewardedVideo(Watched resultDelegate) {
    const auto videos = OVRAMgr::Instance().GetRewardedAdsService();
    if (!videos) return Missing("ShowRewardedVideo", "rewarded ads");
    // With no video ready the caller gets false at once, and a delegate still pending for another
    // video is not replaced.
    if (!videos->IsAdReady()) {
        if (resultDelegate) resultDelegate(false);
        return;
    }
    // Stored before the video starts, so a result that arrives while ShowAd is still running finds
    // it.
    mRewardedVideoResultDelegate = std::move(resultDelegate);
    videos->ShowAd();
}

bool Ovra::ShowInterstitial(InterstitialLocation location, Done completionDelegate) {
    return ShowLocation(InterstitialLocationToString(location).value_or(""), std::move(completionDelegate));
}

bool Ovra::ShowAppShelf() {
    return ShowLocation(std::string(kMoreApps), nullptr);
}

// True means the location is on screen and the delegate waits for OnClosed. When the location
// isn't ready or Show fails, the delegate runs immediately and the result is false, so a game that
// continues from its delegate isn't held up.
bool Ovra::ShowLocation(const std::string& location, Done completionDelegate) {
    const auto locations = OVRAMgr::Instance().GetLocationManagerService();
    if (!locations) {
        LogError("Ovra: ShowLocation called although location mgr service does not exist. Will return false");
        return false;
    }
    // Reported even if nothing can be shown for it.
    locations->ReportLocation(location);
    if (locations->IsLocationReady(location)) {
        if (location == kSessionStart) OnSessionStartShown();
        // Copied, not moved, because the fallback at the end still needs it. It is stored before
        // Show so that an early close finds it.
        mLocationManagerCompletionDelegates[location] = completionDelegate;
        // Zero from Show means failure.
        if (locations->Show(location) != 0) return true;
        LogError("Ovra: ShowLocation for {} failed.", location);
        // Without this a later close of the same location would run the delegate a second time.
        mLocationManagerCompletionDelegates.erase(location);
    }
    if (completionDelegate) completionDelegate();
    return false;
}

void Ovra::ReportPurchase(const std::string& price, const std::string& currencyCode, const std::string& productId) {
    const auto analytics = OVRAMgr::Instance().GetAnalyticsService();
    if (!analytics) return Missing("ReportPurchase", "analyitcs", "Will not send event.");
    analytics->ReportPurchase(price, currencyCode, productId);
}

// The caller chooses the targets here, and the last argument marks the event as untimed.
// LogTimedEvent differs in both: its targets are fixed and it passes true.
void Ovra::LogEvent(const std::string& eventName, const Json& eventParameters, std::int64_t analyticsAgents) {
    const auto analytics = OVRAMgr::Instance().GetAnalyticsService();
    if (!analytics) return Missing("LogEvent", "analyitcs", "Will not send event.");
    analytics->LogEvent(analyticsAgents, eventName, eventParameters, false);
}

void Ovra::LogTimedEvent(const std::string& eventName, const Json& eventParameters) {
    const auto analytics = OVRAMgr::Instance().GetAnalyticsService();
    if (!analytics) return Missing("LogTimedEvent", "analyitcs", "Will not send event.");
    analytics->LogEvent(kTimedEventTargets, eventName, eventParameters, true);
}

// Ends the event by its name and takes no targets, so the name must be the one given to
// LogTimedEvent.
void Ovra::EndTimedEvent(const std::string& eventName, const Json& eventParameters) {
    const auto analytics = OVRAMgr::Instance().GetAnalyticsService();
    if (!analytics) return Missing("EndTimedEvent", "analyitcs", "Will not send event.");
    analytics->EndLogEvent(eventName, eventParameters);
}

// Only starts the purchase. What came of it reaches the game through OnBillingPurchased.
void Ovra::PurchaseItem(const std::string& itemId) {
    const auto billing = OVRAMgr::Instance().GetBilling();
    if (!billing) return Missing("PurchaseItem", "billing", "Will not purchase.");
    billing->PurchaseItem(itemId);
}

void Ovra::RestorePurchases(const std::string&) {
    const auto billing = OVRAMgr::Instance().GetBilling();
    if (!billing) return Missing("RestorePurchases", "billing", "Will not restore.");
    billing->RestorePurchases();
}

// Also runs without the game asking, when OnBillingPurchased sees an item that billing counts as a
// no-ads item.
void Ovra::DisableAdsPermanently() {
    OVRAMgr::Instance().PurchaseAd();
}

void Ovra::ShowRateUs() {
    const auto rateUs = OVRAMgr::Instance().GetRateUs();
    if (!rateUs) return Missing("ShowRateUs", "rate us", "Will not show.");
    rateUs->Show(false);
}

// Meant for plain queries: a missing service just means not logged in and logs no error, unlike
// the calls below.
bool Ovra::IsLoggedInGameServices() {
    const auto social = OVRAMgr::Instance().GetSocial();
    return social && social->IsAuthenticated();
}

// Gives no answer itself; OnSocialAuthenticate passes on success or failure when the hub reports
// it.
void Ovra::LoginGameServices() {
    const auto social = OVRAMgr::Instance().GetSocial();
    if (!social) return Missing("LoginGameServices", "game services", "Will not log in.");
    social->Authenticate();
}

void Ovra::LogoutGameServices() {
    const auto social = OVRAMgr::Instance().GetSocial();
    if (!social) return Missing("LogoutGameServices", "game services", "Will not log out.");
    social->SignOut();
    // The game is told directly after the sign-out call, since this class doesn't subscribe to the
    // hub's sign-out event.
    OnGameServicesLogout();
}

void Ovra::ShowLeaderboard() {
    const auto social = OVRAMgr::Instance().GetSocial();
    if (!social) return Missing("ShowLeaderboard", "game services", "Will not show.");
    social->ShowLeaderboard();
}

void Ovra::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    const auto social = OVRAMgr::Instance().GetSocial();
    if (!social) return Missing("ReportScore", "game services", "Will not report.");
    social->SetPlayerScore(leaderboardId, score);
}

void Ovra::ShareScreenshot() {
    Missing("ShareScreenshot", "share", "Will not share.");
}

void Ovra::ShareImage(const std::string&) {
    Missing("ShareImage", "share", "Will not share.");
}

void Ovra::ShareVideo(const std::string&) {
    Missing("ShareVideo", "share", "Will not share.");
}

void Ovra::ShareAppLink() {
    const auto share = OVRAMgr::Instance().GetShare();
    if (!share) return Missing("ShareAppLink", "share", "Will not share.");
    share->ShareAppLink();
}

void Ovra::ShowBanners() {
    const auto banners = OVRAMgr::Instance().GetBannersService();
    if (!banners) return Missing("ShowBanners", "banners", "Will not show.");
    banners->Show();
}

void Ovra::HideBanners() {
    const auto banners = OVRAMgr::Instance().GetBannersService();
    if (!banners) return Missing("HideBanners", "banners", "Will not hide.");
    banners->Hide();
}

std::optional<std::string> Ovra::GetGLDData(const std::string&) {
    if (!OVRAMgr::Instance().GetGameLevelDataService()) Missing("GetGLDData", "game level data", "Will return null");
    return std::nullopt;
}

}  // namespace glitzway::monetization

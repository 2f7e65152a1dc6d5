#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "engine/types/json_text.h"
#include "monetization/billing/purchase_result.h"
#include "monetization/bridge/services/app_life_cycle.h"

namespace glitzway::monetization {

/// Where an interstitial may show. The value names the location of the SDK's configuration.
enum class InterstitialLocation {
    SESSION_START,
    SCENE_TRANSITIONS,
    ACHIEVEMENT_WON,
    BACK_TO_MAIN_MENU,
    FAIL,
    GENERIC_LOCATION,
    IN_SCENE,
    POST_LEVEL,
    PRE_LEVEL,
    REPLAY_LEVEL,
    RETRY
};

/// The whole publishing SDK behind one small surface, for a game that has no providers of its own: plain events out,
/// plain calls in. A call whose feature the SDK lacks logs an error and answers false or nothing.
class IOvra {
public:
    using Done = std::function<void()>;
    using Watched = std::function<void(bool)>;

    virtual ~IOvra() = default;

    engine::Event<> OnMuteSound, OnUnmuteSound, OnSessionStartShown, OnSessionStartHidden;
    engine::Event<bool> OnRewardedVideoAvailabilityChanged;
    /// With whether it came from a restore.
    engine::Event<InAppPurchasableItem, bool> OnPurchaseOrRestoreSucceeded;
    engine::Event<InAppPurchasableItem> OnPurchaseFailed;
    engine::Event<> OnGameServicesLoginSucceeded, OnGameServicesLoginFailed, OnGameServicesLogout;
    engine::Event<> OnNewSession, OnRestartGame;

    virtual bool IsRewardedVideoAvailable() = 0;
    /// `resultDelegate` learns whether the video was watched to its end; at once, with false, when none is ready.
    virtual void ShowRewardedVideo(Watched resultDelegate) = 0;
    /// `completionDelegate` runs when the advert has closed, or at once when none could show.
    virtual bool ShowInterstitial(InterstitialLocation location, Done completionDelegate) = 0;
    virtual bool ShowAppShelf() = 0;
    virtual void ReportPurchase(const std::string& price, const std::string& currencyCode,
                                const std::string& productId) = 0;
    virtual void LogEvent(const std::string& eventName, const engine::Json& eventParameters,
                          std::int64_t analyticsAgents) = 0;
    virtual void LogTimedEvent(const std::string& eventName, const engine::Json& eventParameters) = 0;
    virtual void EndTimedEvent(const std::string& eventName, const engine::Json& eventParameters) = 0;
    virtual void PurchaseItem(const std::string& itemId) = 0;
    virtual void RestorePurchases(const std::string& itemId) = 0;
    virtual void DisableAdsPermanently() = 0;
    virtual void ShowRateUs() = 0;
    virtual bool IsLoggedInGameServices() = 0;
    virtual void LoginGameServices() = 0;
    virtual void LogoutGameServices() = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShareScreenshot() = 0;
    virtual void ShareImage(const std::string& pathToImage) = 0;
    virtual void ShareVideo(const std::string& pathToVideo) = 0;
    virtual void ShareAppLink() = 0;
    virtual void ShowBanners() = 0;
    virtual void HideBanners() = 0;
};

/// The drop-in component behind `IOvra`: the first one in any scene sets the SDK up and stays for good; later ones go.
class Ovra : public engine::Behaviour, public IOvra {
public:
    /// Empty until the first one wakes.
    static engine::Ref<Ovra> Instance();
    /// Nothing for a value without a name.
    static std::optional<std::string> InterstitialLocationToString(InterstitialLocation location);

    void Awake() override;
    void OnDestroy() override;

    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(Watched resultDelegate) override;
    bool ShowInterstitial(InterstitialLocation location, Done completionDelegate) override;
    bool ShowAppShelf() override;
    /// A later completion for a location replaces one that is still waiting.
    bool ShowLocation(const std::string& location, Done completionDelegate);
    void ReportPurchase(const std::string& price, const std::string& currencyCode,
                        const std::string& productId) override;
    void LogEvent(const std::string& eventName, const engine::Json& eventParameters,
                  std::int64_t analyticsAgents) override;
    void LogTimedEvent(const std::string& eventName, const engine::Json& eventParameters) override;
    void EndTimedEvent(const std::string& eventName, const engine::Json& eventParameters) override;
    void PurchaseItem(const std::string& itemId) override;
    void RestorePurchases(const std::string& itemId) override;
    void DisableAdsPermanently() override;
    void ShowRateUs() override;
    bool IsLoggedInGameServices() override;
    void LoginGameServices() override;
    void LogoutGameServices() override;
    void ShowLeaderboard() override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShareScreenshot() override;
    void ShareImage(const std::string& pathToImage) override;
    void ShareVideo(const std::string& pathToVideo) override;
    void ShareAppLink() override;
    void ShowBanners() override;
    void HideBanners() override;
    /// The SDK's level data of that name. This build has none.
    std::optional<std::string> GetGLDData(const std::string& name);

private:
    void SubscribeToOvraEvents();
    void UnsubscribeFromOvraEvents();
    void ShowSessionStart();
    void OnResume(AppLifeCycleResumeState state);
    void OnPauseMusic(bool mute);
    void OnLocationLoaded(const std::string& location, std::int64_t attributes);
    void OnClosed(const std::string& location, std::int64_t attributes);
    void OnRewardedVideoClosed(bool watched);
    void OnVideoReady() { OnRewardedVideoAvailabilityChanged(true); }
    void OnVideoNotReady() { OnRewardedVideoAvailabilityChanged(false); }
    void OnBillingPurchased(const PurchaseIAPResult& result);
    void OnSocialAuthenticate(bool signedIn);

    Watched mRewardedVideoResultDelegate;
    std::map<std::string, Done> mLocationManagerCompletionDelegates;
    bool _subscribed = false;
};

}  // namespace glitzway::monetization

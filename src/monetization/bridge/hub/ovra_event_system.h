#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "monetization/billing/purchase_result.h"
#include "monetization/bridge/hub/touch_blocker.h"
#include "monetization/bridge/services/app_life_cycle.h"
#include "monetization/bridge/support/ovra_singleton.h"

namespace glitzway::engine {
class AudioClip;
}

namespace glitzway::monetization {

enum class ConsentFormType { NONE, ANY, NO_PURCHASE };

inline void DescribeEnum(engine::EnumNames<ConsentFormType>& names) {
    names.InOrder({"NONE", "ANY", "NO_PURCHASE"});
}

enum class CDPReason { SERVER_CHANGE, ACCOUNT_CHANGE };

/// The one place where the native SDK calls into the game. A callback is a handler's name and one text, sent as a
/// message to this object or passed in directly; the hub decodes it and raises a typed event. While the SDK shows
/// something, the hub also keeps touches from the game and says when its music must pause.
class OvraEventSystem : public OvraSingleton<OvraEventSystem> {
public:
    using Text = std::optional<std::string>;
    using NativeCallback = engine::Delegate<std::string>;

    static constexpr const char* kObjectName = "OvraEventSystem";
    static constexpr std::string_view MUSIC_PAUSE_CALLER_LOC_MGR = "locMgr";
    static constexpr std::string_view MUSIC_PAUSE_CALLER_SPLASH = "splash";
    static constexpr std::string_view MUSIC_PAUSE_CALLER_REWARDED_ADS = "rewardedAds";

    // Life cycle and configuration.
    engine::Event<AppLifeCycleResumeState> onResumeEvent;
    engine::Event<> onOvraReady, onConfigurationReady, onConfigurationLoaded, OnGLDReady;
    engine::Event<> onSplashAdded, onSplashRemoved;
    engine::Event<ConsentFormType> OnRemoteConsentModeReadyEvent;
    engine::Event<std::vector<std::string>, std::vector<bool>> OnRequestPermissionsResultEvent;
    engine::Event<std::vector<std::string>, CDPReason> OnCDPStoreChangeEvent;
    engine::Event<std::vector<std::string>> OnCDPUpdateEvent;
    engine::Event<std::string, const engine::Json&> OnRequestEngagementCompleteEvent;

    // Locations: the name, with its `LocationMgrAttributes` or the error.
    engine::Event<std::string, std::int64_t> onLocationLoadedEvent, onShownEvent, onShownFailedEvent, onClosedEvent;
    engine::Event<std::string, std::string> onLocationFailedEvent;
    engine::Event<> onConfigurationLoadedEvent, onStartAnimationEndedEvent;
    engine::Event<std::shared_ptr<engine::AudioClip>> onPlaySoundEvent;
    engine::Event<bool> pauseGameMusicEvent, OnBlockTouchesEvent, onBlockTouches;

    engine::Event<> onBannerShownEvent, onBannerFailedEvent, onBannerConfigurationUpdateEvent;
    engine::Event<> onBannerWillDisplayEvent, onBannerCloseEvent, onBannerHiddenEvent;

    engine::Event<> onRewardedAdIsReadyEvent, onRewardedAdIsNotReadyEvent, onRewardedAdWillShowEvent;
    /// Once for each video, when both its close and its verdict have arrived.
    engine::Event<bool> onRewardedAdDidClosedWithResultEvent;

    engine::Event<BillerErrors> onBillingInit;
    engine::Event<PurchaseIAPResult> onBillingPurchased;
    engine::Event<bool> onBillingPurchaseRestored, onSocialAuthenticate;
    engine::Event<> onSocialSignOut;

    // The SDK's own offers, and what it may ask the game for them.
    engine::Event<std::string> onStorePurchase;
    engine::Event<std::string, int, std::string> onVCPurchase;
    std::function<Text()> onGetSceneName;
    std::function<int(const std::string& currencyId)> onGetCurrencyBalance;
    std::function<bool(const std::string& productId)> onIsReadyForStoreSale;
    std::function<bool(const std::string& itemId, int amount, const std::string& currencyId)> onIsReadyForVCSale;
    std::function<Text(const std::string& productId)> onGetPriceString;
    std::function<int()> OnGetPlayerScore;

    void NotifyOnSocialAuthenticate(bool signedIn) const { onSocialAuthenticate(signedIn); }
    void CallSocialSignOutEvent() const { onSocialSignOut(); }
    void NotifyOnBillingInit(BillerErrors error) const { onBillingInit(error); }
    void NotifyOnBillingPurchased(const PurchaseIAPResult& result) const { onBillingPurchased(result); }
    void NotifyOnBillingPurchaseRestored(bool success) const { onBillingPurchaseRestored(success); }
    /// -1 when the game does not say.
    int CallGetPlayerScore() const { return OnGetPlayerScore ? OnGetPlayerScore() : -1; }

    void BlockTouches();
    void UnblockTouches();
    /// The music resumes when no caller wants it paused. Ignored while a view of the SDK is on screen.
    void PauseGameMusicEventNotification(std::int64_t attributes, bool pause, std::string_view caller);
    /// Ends a video whose close or verdict was lost while the app was in the background.
    void HandleAdColonyMissingDidCloseEventWhenComingFromBackgroud(bool paused);

    /// Whether the native side may call this handler directly, and not only by message.
    static bool HasDirectHandler(std::string_view name);
    /// Runs a handler now, and gives its answer if it has one.
    Text Receive(std::string_view name, const std::string& message = {});

    static void RegisterNativeCallbacksAfterOvraInitialization();
    static void RegisterNativeCallback(const std::string& message, const NativeCallback& callback);
    static void UnregisterNativeCallback(const std::string& message, const NativeCallback& callback);
    /// The ways in for a native library that is not Java.
    static void OvraEventCallbackFromNative(const Text& message, const Text& param);
    static Text OvraEventCallbackFromNativeWithReturn(const std::string& methodName, const Text& message);

    OvraEventSystem();
    void Describe(engine::Fields& fields) override;

private:
    friend struct HubHandlers;

    /// Takes the engine's messages for one handler.
    struct Mailbox {
        OvraEventSystem& hub;
        std::string_view name;

        void Deliver(const std::string& message) { hub.Receive(name, message); }
    };

    struct RewardedVideo {
        bool didShow = false;
        bool closed = false;
        std::optional<bool> rewarded;
    };

    void Update() override;
    void OnResumeEvent(AppLifeCycleResumeState state);
    engine::Coroutine RaiseResumeAtEndOfFrame(AppLifeCycleResumeState state);
    void PlaySound(const std::string& path);

    void OnRewardedAdWillShow();
    void OnRewardedAdDidClose();
    void OnRewardedAdShouldReward();
    void OnRewardedAdShouldNotReward();
    void OnRewardedAdDidCloseWithResult();
    engine::Coroutine FinishAbandonedVideo();

    std::vector<Mailbox> _mailboxes;
    TouchBlocker _touchBlocker;
    std::map<std::string, bool> _musicPauseDic;
    RewardedVideo _video;
    std::string _appShelfAudioClipSourcePath;
    std::shared_ptr<engine::AudioClip> _appShelfAudioClip;
};

}  // namespace glitzway::monetization

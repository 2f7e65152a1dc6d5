/*
 * Shows rewarded videos and tells whether one is ready or playing. The shared class fixes the
 * public steps, such as pausing the game music around a start, and asks the platform variant
 * through private hooks. Android answers these through Java, the editor shows a panel in place of
 * a video, and iPhone keeps the defaults, which say no. In the editor, the end of a video comes
 * back through the hub's close event.
 */
#include "monetization/bridge/services/rewarded_ads.h"

#include "engine/base/text.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/platforms/back_ends.h"
#include "monetization/bridge/platforms/editor_panels.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

/// In the bridge's debug mode, a panel stands in for a video that is not ready.
class OvraRewardedAds : public IOvraRewardedAds {
public:
    bool ShowAd() final {
        // The panel comes in addition to the normal path: StartVideo still runs, and its answer
        // alone is returned.
        if (!HasVideo() && DebugPanel()) DebugPanel()->Show();
        // The pause goes out before the start, so that the music does not play into the video. A
        // failed start takes it back; after a successful one it still stands when this returns.
        PauseMusic(true);
        const bool started = StartVideo();
        if (!started) PauseMusic(false);
        return started;
    }

    bool IsAdReady() final { return HasVideo() || (DebugPanel() && DebugPanel()->adIsReady()); }
    bool IsAdPlaying() final { return IsVideoPlaying() || (DebugPanel() && DebugPanel()->adIsPlaying()); }

private:
    // These defaults describe a platform without videos. With them ShowAd pauses the music, fails
    // to start and resumes it, and IsAdReady can be true only through the debug panel.
    virtual bool StartVideo() { return false; }
    virtual bool HasVideo() { return false; }
    virtual bool IsVideoPlaying() { return false; }

    // Null outside debug mode, so callers test it before use.
    static Ref<OvraRewardedAdsButtons> DebugPanel() {
        return OVRAMgr::Instance().DebugMode() ? OvraRewardedAdsButtons::Instance() : nullptr;
    }

    // Without a hub nothing is sent. Pause and resume carry the same caller id, so both are
    // reported as coming from rewarded adverts.
    static void PauseMusic(bool pause) {
        if (auto hub = OvraEventSystem::Instance()) {
            hub->PauseGameMusicEventNotification(LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC, pause,
                                                 OvraEventSystem::MUSIC_PAUSE_CALLER_REWARDED_ADS);
        }
    }
};

class AndroidOvraRewardedAds : public AndroidBackEnd<OvraRewardedAds> {
public:
    AndroidOvraRewardedAds() : AndroidBackEnd("getRewardedAdsService") {}

    bool Setup() override {
        return java.RegisterDelegate("com.norvik.ovrabase.engine.EngineRewardedAdsDelegate", "setRewardedAdsDelegate");
    }

private:
    bool StartVideo() override {
        // A missing Java object is only warned about; the answer of java.Ask still decides whether
        // ShowAd keeps the music paused.
        if (!java.GetEngineJavaObject()) LogWarning("_rewardedAdsService null !!!");
        return java.Ask(false, "showAd");
    }

    bool HasVideo() override { return java.Ask(false, "isAdReady"); }
    bool IsVideoPlaying() override { return java.Ask(false, "isAdPlaying"); }
};

class EditorOvraRewardedAds : public OvraRewardedAds {
    bool Setup() override {
        LogInfo("EditorOvraRewardedAds::Setup ");
        return true;
    }

    void ovraStartedEvent() override { LogInfo("EditorOvraRewardedAds ovraStartedEvent"); }

    // Being true at all times, this keeps ShowAd out of its debug panel branch in the editor;
    // StartVideo shows the panel itself.
    bool HasVideo() override {
        LogInfo("EditorOvraRewardedAds::IsAdReady");
        return true;
    }

    bool IsVideoPlaying() override {
        LogInfo("EditorOvraRewardedAds::IsAdPlaying {}", BoolText(_isPlaying));
        return _isPlaying;
    }

    bool StartVideo() override {
        LogInfo("EditorOvraRewardedAds::ShowAd");
        // Subscribes before the panel appears, so that a close cannot go unheard. OnClosed removes
        // the handler again, or the next video would add a second one.
        OvraEventSystem::Instance()->onRewardedAdDidClosedWithResultEvent += {this, &EditorOvraRewardedAds::OnClosed};
        _isPlaying = true;
        OvraRewardedAdsButtons::Instance()->Show();
        return true;
    }

    void OnClosed(bool rewarded) {
        OvraEventSystem::Instance()->onRewardedAdDidClosedWithResultEvent -= {this, &EditorOvraRewardedAds::OnClosed};
        LogInfo("EditorOvraRewardedAds::adClosed ! rewarded: {}", BoolText(rewarded));
        _isPlaying = false;
    }

    bool _isPlaying = false;
};

class IphoneOvraRewardedAds : public OvraRewardedAds {
    bool Setup() override { return false; }
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraRewardedAds() {
    return CreateBackEnd<AndroidOvraRewardedAds, EditorOvraRewardedAds, IphoneOvraRewardedAds>("OvraRewardedAds");
}

}  // namespace glitzway::monetization

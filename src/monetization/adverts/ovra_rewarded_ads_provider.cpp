/*
 * Passes the SDK's rewarded video events on as signals and answers ShowAd with a promise of
 * whether the video was watched. The optional promise is the shared state: it is filled when a
 * request starts and emptied by Settle, so it also marks the provider as busy. On a close the
 * signal is dispatched first and the promise resolved after it.
 */
#include "monetization/adverts/ovra_rewarded_ads_provider.h"

#include "engine/base/text.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::monetization {
namespace {

using engine::LogInfo;

engine::Ref<IOvraRewardedAds> Service() {
    return OVRAMgr::Instance().GetRewardedAdsService();
}

}  // namespace

void OVraRewardedAdsProvider::Inject(engine::Injector& inject) {
    inject(_rewardedAdReadySignal, _rewardedAdWillShowSignal, _rewardedAdClosedSignal);
}

void OVraRewardedAdsProvider::PostConstruct() {
    OvraEventSystem& hub = *OvraEventSystem::Instance();
    hub.onRewardedAdIsReadyEvent += {this, [this] { _rewardedAdReadySignal->Dispatch(true); }};
    hub.onRewardedAdIsNotReadyEvent += {this, [this] { _rewardedAdReadySignal->Dispatch(false); }};
    hub.onRewardedAdWillShowEvent += {this, [this] { _rewardedAdWillShowSignal->Dispatch(); }};
    hub.onRewardedAdDidClosedWithResultEvent += {this, &OVraRewardedAdsProvider::OnClosedWithResult};
}

bool OVraRewardedAdsProvider::IsAdReady() {
    const auto service = Service();
    return service && service->IsAdReady();
}

bool OVraRewardedAdsProvider::IsAdPlaying() {
    const auto service = Service();
    const bool playing = service && service->IsAdPlaying();
    LogInfo("OVraRewardedAdsProvider.IsAdPlaying:{}", engine::BoolText(playing));
    return playing;
}

engine::Promise<bool> OVraRewardedAdsProvider::ShowAd() {
    LogInfo("OVraRewardedAdsProvider.ShowAd");
    // The promise covers a request still waiting for its close, and IsAdPlaying covers a video
    // that plays without one. The extra caller gets its own false answer and the first promise is
    // left alone.
    if (_adClosedPromise || IsAdPlaying()) {
        engine::LogWarning("Attempted to show a rewarded video while a video is playing");
        return engine::Promise<bool>::Resolved(false);
    }

    // Stored before the SDK is called, so that a close reported from inside that call finds it.
    // The local copy outlives the optional, which Settle may empty before the return.
    const engine::Promise<bool> promise = _adClosedPromise.emplace();
    const auto service = Service();
    // When the SDK refuses, its debug panel may still be playing in its place.
    const bool started = service && (service->ShowAd() || service->IsAdPlaying());
    // If a close event has already settled the request, this finds no promise and does nothing.
    if (!started) Settle(false);
    return promise;
}

void OVraRewardedAdsProvider::OnClosedWithResult(bool watched) {
    LogInfo("OVraRewardedAdsProvider.onRewardedAdDidClosedWithResultEvent - Ad watched:{}", engine::BoolText(watched));
    _rewardedAdClosedSignal->Dispatch(watched);
    Settle(watched);
}

void OVraRewardedAdsProvider::Settle(bool watched) {
    // The member is emptied before the promise resolves, so a callback may call ShowAd again
    // without meeting its own old request.
    if (const auto promise = std::exchange(_adClosedPromise, std::nullopt)) promise->Resolve(watched);
}

}  // namespace glitzway::monetization

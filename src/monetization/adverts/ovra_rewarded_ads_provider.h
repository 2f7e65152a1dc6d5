#pragma once

#include <optional>

#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"

namespace glitzway::monetization {

/// The SDK's rewarded videos. A request that starts no video, or comes while another's plays, is answered "not
/// watched" at once, so each video pays at most one caller.
class OVraRewardedAdsProvider : public engine::Injectable, public IRewardedAds {
public:
    void Inject(engine::Injector& inject) override;
    void PostConstruct() override;

    engine::Promise<bool> ShowAd() override;
    bool IsAdReady() override;
    bool IsAdPlaying() override;

private:
    void OnClosedWithResult(bool watched);
    void Settle(bool watched);

    engine::Injected<RewardedAdReadySignal> _rewardedAdReadySignal;
    engine::Injected<RewardedAdWillShowSignal> _rewardedAdWillShowSignal;
    engine::Injected<RewardedAdClosedSignal> _rewardedAdClosedSignal;
    std::optional<engine::Promise<bool>> _adClosedPromise;
};

}  // namespace glitzway::monetization

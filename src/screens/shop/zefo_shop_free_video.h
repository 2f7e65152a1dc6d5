#pragma once

#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class ZefoShop;

/// The free tab's video, which pays 500 coins when it is watched to the end. Its only gate is a video being ready:
/// there is no daily limit. One request at a time, whose answer the shop pays only while it is open, into its balance
/// and with its analytics.
class ShopFreeVideo : public ViewPart<ZefoShop> {
public:
    using ViewPart::ViewPart;

    void Inject(engine::Injector& inject) override;

    void OnBTNVideoRewardTap();
    /// An answer that comes after this is not the shop's to pay.
    void Forget();

private:
    void OnRewardVideoSignal(bool watched, const data::GameElementData& reward);

    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;
    /// From a video request until its answer, so that a second tap asks for no second video.
    bool _videoPending = false;
};

}  // namespace glitzway::screens

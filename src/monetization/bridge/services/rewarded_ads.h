#pragma once

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// Videos that the player chooses to watch for a reward.
class IOvraRewardedAds : public IOvraService {
public:
    /// Whether it started. If so, `onRewardedAdDidClosedWithResultEvent` will tell whether the reward was earned.
    virtual bool ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdPlaying() = 0;
};

std::unique_ptr<IOvraService> CreateOvraRewardedAds();

}  // namespace glitzway::monetization

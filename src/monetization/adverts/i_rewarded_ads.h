#pragma once

#include "engine/events/promise.h"

namespace glitzway::monetization {

/// Rewarded videos, one at a time. Screens ask for one with `RequestRewardedAdsSignal`.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    /// Answers whether the video was watched to its end.
    virtual engine::Promise<bool> ShowAd() = 0;
    virtual bool IsAdReady() = 0;
    virtual bool IsAdPlaying() = 0;
};

}  // namespace glitzway::monetization

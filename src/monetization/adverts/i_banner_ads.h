#pragma once

#include "engine/events/promise.h"

namespace glitzway::monetization {

/// The banner at the edge of the screen.
class IBannerAds {
public:
    virtual ~IBannerAds() = default;

    /// Both resolve when the SDK next reports that change, which may be never.
    virtual engine::Promise<> Show() = 0;
    virtual engine::Promise<> Hide() = 0;

    virtual bool IsShowing() const = 0;
    virtual bool IsActive() = 0;
    virtual bool IsAlignedToTop() = 0;
    /// In units of which 160 make an inch.
    virtual float GetAdHeight() = 0;
    /// As a share of the screen's height, from 0 to 1.
    virtual float GetAdHeightInPercentage() = 0;
};

}  // namespace glitzway::monetization

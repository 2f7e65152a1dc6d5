/*
 * Declares the banner provider, which forwards requests to the SDK and remembers what it last
 * reported.
 */
#pragma once

#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_banner_ads.h"

namespace glitzway::monetization {

/// The SDK's banners. In a build without their package none is ever active.
class OVraBannerAdsProvider : public engine::Injectable, public IBannerAds {
public:
    void Inject(engine::Injector& inject) override;
    // Its handlers dispatch the injected signals, so `Inject` must have run before an event
    // arrives.
    void PostConstruct() override;

    engine::Promise<> Show() override;
    engine::Promise<> Hide() override;
    // Follows the SDK's reports, so it is still false just after `Show` until the report comes. A
    // close event does not change it.
    bool IsShowing() const override { return _isShowingBanners; }
    bool IsActive() override;
    bool IsAlignedToTop() override;
    float GetAdHeight() override;
    float GetAdHeightInPercentage() override;

private:
    void OnShown();
    void OnHidden();

    engine::Injected<BannerAdsShownSignal> _bannerAdsShownSignal;
    engine::Injected<BannerAdsHiddenSignal> _bannerAdsHiddenSignal;
    engine::Injected<BannerAdsWillDisplaySignal> _bannerAdsWillDisplaySignal;
    engine::Injected<BannerAdsClosedSignal> _bannerAdsClosedSignal;
    // Shared by all who call `Show` before the next report, then replaced; `_hideBannersPromise`
    // works likewise.
    engine::Promise<> _showBannersPromise;
    engine::Promise<> _hideBannersPromise;
    bool _isShowingBanners = false;
};

}  // namespace glitzway::monetization

#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::monetization {
class IBannerAds;
class ILocationManager;
class IRewardedAds;
struct InterstitialDoneSignal;
struct RequestAppShelfSignal;
struct RequestInterstitialSignal;
}  // namespace glitzway::monetization

namespace glitzway::devtools {

/// Shows each kind of advert once. Whether a placement is ready is asked when the list opens: a test whose placement
/// was not ready then cannot be arranged until the list is opened again.
class PublishingTestSuite : public presentation::TestSuite {
public:
    void Inject(engine::Injector& inject) override;
    std::string_view Title() const override { return "Publishing"; }

protected:
    void AddTests() override;

private:
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::ILocationManager> _locationManager;
    engine::Injected<monetization::IBannerAds> _bannerAds;
    engine::Injected<monetization::RequestAppShelfSignal> _requestAppShelfSignal;
    engine::Injected<monetization::RequestInterstitialSignal> _requestInterstitialSignal;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
};

}  // namespace glitzway::devtools

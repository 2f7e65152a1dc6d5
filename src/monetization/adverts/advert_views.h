#pragma once

#include "core/views/game_view.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::presentation {
class SoundManager;
}

namespace glitzway::monetization {

class IBannerAds;
class IRewardedAds;

/// A button that offers a video for a reward. If none is ready when it appears, it stays hidden or greyed for good.
class RewardedAdsButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    void OnRegister() override;

    engine::Injected<IRewardedAds> _rewardedAds;
    engine::Injected<RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<presentation::SoundManager> _soundManager;
    data::GameElementData _reward{.value = 1};
    bool _hideIfNoVideosAvalable = false;
};

/// Lifts an element of an overlay by the banner's height for as long as one shows.
class AdjustToBannersHeightView : public core::GameView {
public:
    void Inject(engine::Injector& inject) override;
    void Start() override;

private:
    void UpdatePosition();
    void LogPosition(std::string_view moment) const;

    engine::Injected<IBannerAds> _bannerAds;
    engine::Injected<BannerAdsShownSignal> _bannerAdsShownSignal;
    engine::Injected<BannerAdsHiddenSignal> _bannerAdsHiddenSignal;
    float _originalY = 0;
};

}  // namespace glitzway::monetization

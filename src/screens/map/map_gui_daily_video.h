#pragma once

#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class MapGuiControl;

/// The map HUD's daily free video, which pays an Edgar once a server day while a video is ready.
class MapGuiDailyVideo : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    /// The video service may come up after the map: a hidden video button looks again now and then.
    void Update();
    void CheckIfVideoIsAvailable();
    void ButtonClickedWatchVideo();
    void StopListening();

private:
    int Today() const;
    void OnRewardVideoSignal(bool watched, data::GameElementData reward);

    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;

    engine::Ref<engine::GameObject> _buttonFreeVideo;
    float _nextVideoCheck = 0;
};

}  // namespace glitzway::screens

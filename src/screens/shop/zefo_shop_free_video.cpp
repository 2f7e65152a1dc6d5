/*
 * A tap requests a rewarded video through one signal and leaves a one-shot listener on another for
 * the answer; a pending flag turns further taps away between the two.
 */
#include "screens/shop/zefo_shop_free_video.h"

#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

constexpr int kVideoReward = 500;

}  // namespace

void ShopFreeVideo::Inject(engine::Injector& inject) {
    inject(_rewardedAds, _requestRewardedAdsSignal, _rewardedAdResultSignal);
}

void ShopFreeVideo::OnBTNVideoRewardTap() {
    if (_videoPending) return;
    if (!_rewardedAds->IsAdReady()) {
        // No video is ready, so the rows are refreshed to stop offering one.
        _view.UpdateFreeListView();
        return;
    }
    _videoPending = true;
    // Listening comes before asking, so an answer given during the dispatch is still heard.
    _rewardedAdResultSignal->AddOnce({this, &ShopFreeVideo::OnRewardVideoSignal});
    _requestRewardedAdsSignal->Dispatch(data::GameElementData::CreateCurrency("reward", kVideoReward));
}

void ShopFreeVideo::OnRewardVideoSignal(bool watched, const data::GameElementData& reward) {
    _videoPending = false;
    if (watched) {
        _view._currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, reward.value);
        _view.UpdateGoldPanel();
    }
    _view._dnaEvents->RVWatchedEvent("ZefoShop-FreeVideo");
    _view._contactingStorePanel->SetActive(false);
}

void ShopFreeVideo::Forget() {
    _rewardedAdResultSignal->RemoveListener({this, &ShopFreeVideo::OnRewardVideoSignal});
    _videoPending = false;
}

}  // namespace glitzway::screens

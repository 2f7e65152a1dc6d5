/*
 * Two views that react to adverts. The button checks once, on registering, whether a video is
 * ready, and a click only sends a request signal. The other view notes its height in `Start`, then
 * works out its position anew whenever banners appear or vanish.
 */
#include "monetization/adverts/advert_views.h"

#include "engine/base/application.h"
#include "engine/input/screen.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "presentation/sound/sound_manager.h"

namespace glitzway::monetization {

void RewardedAdsButtonView::Describe(engine::Fields& fields) {
    fields("rewardType", _reward.type);
    fields("key", _reward.key);
    fields("amount", _reward.value);
    fields("hideIfNoVideosAvalable", _hideIfNoVideosAvalable);
    fields.Handler("OnClick", this, &RewardedAdsButtonView::OnClick);
}

void RewardedAdsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_rewardedAds, _requestRewardedAdsSignal, _soundManager);
}

void RewardedAdsButtonView::OnRegister() {
    MainView::OnRegister();
    if (_rewardedAds->IsAdReady()) return;
    if (_hideIfNoVideosAvalable) {
        // Hiding takes precedence; the button is greyed only when it is not to be hidden.
        gameObject().SetActive(false);
    } else if (auto button = GetComponent<engine::Button>()) {
        button->SetInteractable(false);
    }
}

void RewardedAdsButtonView::OnClick() {
    _soundManager->PlayButtonClick();
    // Nothing is credited here: the reward travels with the request.
    _requestRewardedAdsSignal->Dispatch(_reward);
}

void AdjustToBannersHeightView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_bannerAds, _bannerAdsShownSignal, _bannerAdsHiddenSignal);
}

void AdjustToBannersHeightView::Start() {
    GameView::Start();
    // Must be read before the first `UpdatePosition`, which measures from it. Measuring from the
    // current position instead would add up the lifts.
    _originalY = transform().position().y;
    LogPosition("original");
    UpdatePosition();
    _bannerAdsShownSignal->AddListener({this, &AdjustToBannersHeightView::UpdatePosition});
    _bannerAdsHiddenSignal->AddListener({this, &AdjustToBannersHeightView::UpdatePosition});
}

void AdjustToBannersHeightView::UpdatePosition() {
    LogPosition("before");
    // Both signals lead here, so `IsShowing` must already be up to date when they are dispatched.
    // A share of 0.05 on a screen 2000 high lifts the element by 100; without a banner it returns
    // to its original height.
    const float share = _bannerAds->IsShowing() ? _bannerAds->GetAdHeightInPercentage() : 0;
    engine::Vec3 position = transform().position();
    position.y = _originalY + share * static_cast<float>(engine::Screen::height());
    transform().SetPosition(position);
    LogPosition("after");
}

void AdjustToBannersHeightView::LogPosition(std::string_view moment) const {
    if (!engine::Application::isDebugBuild()) return;
    const engine::Vec3 at = transform().position();
    engine::LogInfo("adjust to banner - {} ; position {} : ({},{},{})", gameObject().name(), moment, at.x, at.y, at.z);
}

}  // namespace glitzway::monetization

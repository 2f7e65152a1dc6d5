#pragma once

#include "core/views/game_view.h"
#include "data/records/game_element_data.h"

namespace glitzway::engine {
class Text;
}

namespace glitzway::presentation {
class BackButtonManager;
}

namespace glitzway::monetization {
struct RequestRewardedAdsSignal;
struct RewardedAdResultSignal;
}  // namespace glitzway::monetization

namespace glitzway::screens {

/// An offer to take a reward twice for a video. The video's own credit pays the second half; the panel only asks.
class DoubleRewardPanel : public core::GameView {
public:
    static constexpr std::string_view kResource = "DailyReward/DoubleRewardPanel";

    static void Open(const data::GameElementData& presentReward);
    static engine::Ref<engine::GameObject> DoubleRewardScreenObj();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnVideoWatchClickButton();
    void OnNoClickButton() { CloseDoubleRewardPanel(); }
    bool HandleBackButton();
    void CloseDoubleRewardPanel();
    void CollectDoubleReward(bool /*watched*/, const data::GameElementData& /*reward*/) {}

private:
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    bool _closed = false;
};

}  // namespace glitzway::screens

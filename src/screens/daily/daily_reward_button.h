#pragma once

#include <vector>

#include "core/views/game_view.h"
#include "data/records/game_element_data.h"

namespace glitzway::engine {
class Button;
class Text;
}  // namespace glitzway::engine

namespace glitzway::monetization {
class DeltaDNAManagerEvents;
class IRewardedAds;
class RewardService;
class RewardStateModel;
struct RequestRewardedAdsSignal;
struct RewardedAdResultSignal;
}  // namespace glitzway::monetization

namespace glitzway::screens {

class DailyRewardUITicket;

/// Today's reward and the two ways to take it: at once, or twice for a video. Either closes the calendar, which is
/// gone before the video ends, so the video's answer is heard by a closure that holds all it needs. Only the first
/// press counts.
class DailyRewardButton : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    /// A video may become ready while the calendar is up, for instance once the session's advert has closed.
    void Update() override {
        if (!_pressed) SetDoubleButtonState();
    }

    void SetBigButtonState();
    void SetDoubleButtonState();
    void OnGetButtonClick();
    void OnDoubleButtonClick();
    void ShowCoinIcon() { ShowBigIcon(_bigCoinsIcone); }
    void ShowEdgarIcon() { ShowBigIcon(_bigVaduzIcone); }
    void ShowCostimIcon() { ShowBigIcon(_bigCostimIcone); }

    const data::GameElementData& presentReward() const { return _presentReward; }
    int presentday() const { return _presentday; }

private:
    void ShowBigIcon(const engine::Ref<engine::GameObject>& icon);
    void MarkTodayCollected();

    engine::Ref<DailyRewardUITicket> _gridReward;
    engine::Ref<engine::GameObject> _bigCoinsIcone, _bigVaduzIcone, _bigCostimIcone;
    engine::Ref<engine::Button> _dubleBtn;
    engine::Ref<engine::Text> _rewardText;

    engine::Injected<monetization::RewardService> _rewardService;
    engine::Injected<monetization::RewardStateModel> _rewardStateModel;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::DeltaDNAManagerEvents> _eventReward;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;

    std::vector<int> _pastDays;
    int _presentday = 0;
    data::GameElementData _presentReward;
    bool _pressed = false;
};

}  // namespace glitzway::screens

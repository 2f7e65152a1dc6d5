#pragma once

#include "core/views/game_view.h"
#include "screens/popups/pop_up_manager.h"

namespace glitzway::presentation {
class BackButtonManager;
}

namespace glitzway::monetization {
class RewardService;
}

namespace glitzway::screens {

/// Offers the daily reward on the map, from the second calendar day of play on, whenever the reward is due. It waits
/// its turn in the map's pop-up queue, opens the calendar as a pop-up of its own, and closes it for either button.
class DailyRewardPanel : public core::GameView, public IPopupable {
public:
    static constexpr std::string_view kResource = "DailyReward/DailyRewardPanel";
    static constexpr std::string_view kPresentDay = "presentDay";
    static constexpr std::string_view kOneDayPass = "oneDayPass";

    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    void Show() override { OpenDRPanel(); }
    void OpenDRPanel();
    /// Closes the open calendar, if any, and lets the queue show its next pop-up.
    static void CloseDailyRewardPanel();
    /// The calendar swallows the back key.
    bool HandleBackButton() { return false; }

    /// The open calendar, or none.
    static engine::Ref<engine::GameObject> DailyRewardScreenObj();

private:
    engine::Injected<PopUpManager> _popUpManager;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::RewardService> _rewardService;
    int _startDay = 0;
    bool _oneDayPassFromStart = false;
};

}  // namespace glitzway::screens

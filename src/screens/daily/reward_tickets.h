#pragma once

#include <string_view>
#include <vector>

#include "core/views/game_view.h"
#include "data/records/game_element_data.h"
#include "engine/base/color.h"

namespace glitzway::engine {
class Image;
class Text;
}  // namespace glitzway::engine

namespace glitzway::monetization {
class RewardService;
class RewardStateModel;
}  // namespace glitzway::monetization

namespace glitzway::screens {

constexpr std::string_view kDailyRewardConfigID = "dailyReward";
constexpr int kDailyTickets = 10;

/// Today's place in the calendar: the claims so far, after a lapsed streak has been started over. A calendar that has
/// been claimed to its end starts again at its first day, as the reward service does.
int DailyRewardDay(monetization::RewardService& rewardService, const monetization::RewardStateModel& history);

/// One day of the calendar: its prize as a small icon and an amount, and a tick once it is collected.
class RewardTicket : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    /// Finds its parts among its children by name, and shows a coin prize still to come.
    void Reset();
    void TicketCollected();
    void NextRewardToCollect();
    /// Today's ticket, which also shows its child "Today", if it has one.
    void TodaysReward();
    void SetCoinTicketState(int amount);
    void SetVaduzTicketState(int amount);
    void SetCostimTicketState();
    void SetBackground(engine::Color color);

private:
    void ShowIcon(const engine::Ref<engine::GameObject>& icon);

    engine::Ref<engine::Image> _backgroundSheet;
    engine::Color _collectedReward, _presentReward, _nextReward;
    engine::Ref<engine::GameObject> _coinIcon, _vaduzIcon, _costimIcon, _checkUp, _today;
    engine::Ref<engine::Text> _priceText;
};

/// The calendar of ten tickets: the days collected, today's, and the days to come.
class DailyRewardUITicket : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    void RestratTickets();
    void GetAndSetRewardList();
    void SetTicketsState(int index, const data::GameElementData& item);
    void SetCollectedRewards(int days);
    void SetPresentReward(int days);
    /// Marks one day collected, as a button does when it is pressed.
    void MarkCollected(int day);

    const data::GameElements& rewardsLocal() const { return _rewardsLocal; }

private:
    std::vector<engine::Ref<RewardTicket>> _rewardGrid;
    engine::Injected<monetization::RewardService> _rewardService;
    engine::Injected<monetization::RewardStateModel> _rewardStateModel;
    std::vector<int> _dayspass;
    data::GameElements _rewardsLocal;
};

}  // namespace glitzway::screens

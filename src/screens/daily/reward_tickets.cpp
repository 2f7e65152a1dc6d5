/*
 * Draws the calendar's grid of day tickets. DailyRewardUITicket resets each ticket, fills it from
 * the configured day at the same index, then marks the days already claimed and the one due today.
 * That order matters: Reset looks up the parts that the later steps switch, and filling a ticket
 * hides its check mark. DailyRewardDay turns the claim history into today's index, and
 * DailyRewardButton uses it too, so grid and button follow one rule. RewardTicket itself only
 * changes looks and knows nothing of claims.
 */
#include "screens/daily/reward_tickets.h"

#include "data/economy/currency_key.h"
#include "engine/base/log.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "monetization/rewards/reward_service.h"
#include "monetization/rewards/reward_state_model.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {

namespace {

// A missing part is logged with the ticket's path and returned as null, so a faulty template still
// shows the rest of the ticket.
engine::Ref<engine::GameObject> Child(engine::Transform& parent, std::string_view name) {
    engine::Ref<engine::Transform> found = parent.Find(name);
    if (!found) engine::LogWarning("RewardTicket - {} has no part {}", parent.gameObject().path(), name);
    return found ? engine::Ref<engine::GameObject>(found->gameObject()) : nullptr;
}

}  // namespace

// Counts from 0, so the number of claims is also the index of the next day. With 7 days
// configured, 3 claims give index 3, the fourth day, and 7 claims start again at 0. With no days
// configured the result is 0 as well. The consecutive status is updated first, so that the count
// is taken from the history as it stands afterwards.
int DailyRewardDay(monetization::RewardService& rewardService, const monetization::RewardStateModel& history) {
    const std::string id(kDailyRewardConfigID);
    rewardService.UpdateConsecutiveStatus(id);
    const int claims = static_cast<int>(history.GetRewardIndexHistory(id).size());
    const int days = static_cast<int>(rewardService.RewardsList(id).size());
    return claims >= days ? 0 : claims;
}

void RewardTicket::Describe(engine::Fields& fields) {
    fields("backgroundSheet", _backgroundSheet);
    fields("collectedReward", _collectedReward);
    fields("presentReward", _presentReward);
    fields("nextReward", _nextReward);
}

// Has to run before the other methods, which work on the parts found here.
void RewardTicket::Reset() {
    _coinIcon = Child(transform(), "SmallCoinIcon");
    _vaduzIcon = Child(transform(), "SmallVaduzIcon");
    _costimIcon = Child(transform(), "SmallCostimIcon");
    _checkUp = Child(transform(), "CheckUp");
    // Looked up without Child, so a ticket that lacks this part gives no warning.
    if (engine::Ref<engine::Transform> today = transform().Find("Today")) _today = today->gameObject();
    if (engine::Ref<engine::GameObject> price = Child(transform(), "PriceText")) {
        _priceText = price->GetComponent<engine::Text>();
    }
    // The look set from here on stays on a ticket that no configured reward reaches.
    ShowIcon(_coinIcon);
    NextRewardToCollect();
    if (_priceText) _priceText->SetText("x1000");
    engine::SetActive(_checkUp, false);
}

// Each icon is compared with the one passed, so a single call also clears whichever was showing
// before.
void RewardTicket::ShowIcon(const engine::Ref<engine::GameObject>& icon) {
    engine::SetActive(_coinIcon, icon == _coinIcon);
    engine::SetActive(_vaduzIcon, icon == _vaduzIcon);
    engine::SetActive(_costimIcon, icon == _costimIcon);
}

void RewardTicket::SetBackground(engine::Color color) {
    if (_backgroundSheet) _backgroundSheet->SetColor(color);
}

void RewardTicket::TicketCollected() {
    SetBackground(_collectedReward);
    // MarkCollected runs this on the ticket that TodaysReward has lit, so the mark for today has
    // to go as well.
    engine::SetActive(_today, false);
    engine::SetActive(_checkUp, true);
}

void RewardTicket::NextRewardToCollect() {
    SetBackground(_nextReward);
    engine::SetActive(_today, false);
}

void RewardTicket::TodaysReward() {
    SetBackground(_presentReward);
    engine::SetActive(_today, true);
}

// Like the other two setters it hides the check mark, so a ticket must be filled before
// TicketCollected is called, not after.
void RewardTicket::SetCoinTicketState(int amount) {
    ShowIcon(_coinIcon);
    if (_priceText) _priceText->SetText("x " + FormatUtility::GetCommaFormatedPrice(amount));
    engine::SetActive(_checkUp, false);
}

void RewardTicket::SetVaduzTicketState(int amount) {
    ShowIcon(_vaduzIcon);
    if (_priceText) _priceText->SetText("x " + FormatUtility::GetCommaFormatedPrice(amount));
    engine::SetActive(_checkUp, false);
}

void RewardTicket::SetCostimTicketState() {
    ShowIcon(_costimIcon);
    if (_priceText) _priceText->SetText("");
    engine::SetActive(_checkUp, false);
}

void DailyRewardUITicket::Describe(engine::Fields& fields) {
    fields("rewardGrid", _rewardGrid);
}

void DailyRewardUITicket::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_rewardService, _rewardStateModel);
}

void DailyRewardUITicket::Start() {
    GameView::Start();
    // Every later step draws over the look that this one restores.
    RestratTickets();
    GetAndSetRewardList();
    const int today = DailyRewardDay(*_rewardService, *_rewardStateModel);
    _dayspass = _rewardStateModel->GetRewardIndexHistory(std::string(kDailyRewardConfigID));
    SetCollectedRewards(today);
    SetPresentReward(today);
}

void DailyRewardUITicket::RestratTickets() {
    for (const engine::Ref<RewardTicket>& ticket : _rewardGrid) ticket->Reset();
}

void DailyRewardUITicket::GetAndSetRewardList() {
    _rewardsLocal.clear();
    const monetization::RewardItems days = _rewardService->RewardsList(std::string(kDailyRewardConfigID));
    if (days.size() > _rewardGrid.size()) {
        engine::LogWarning("DailyRewardUITicket - {} days configured for {} tickets; the rest are not shown",
                           days.size(), _rewardGrid.size());
    }
    for (std::size_t k = 0; k < days.size() && k < _rewardGrid.size(); ++k) {
        // A day without rewards keeps its ticket as Reset left it and adds nothing to
        // _rewardsLocal. After such a day, positions in that list no longer match day indexes.
        if (days[k].rewards.empty()) continue;
        _rewardsLocal.push_back(days[k].rewards.front());
        SetTicketsState(static_cast<int>(k), days[k].rewards.front());
    }
}

void DailyRewardUITicket::SetTicketsState(int index, const data::GameElementData& item) {
    RewardTicket& ticket = *_rewardGrid[index];
    // A currency ticket names one of the two currencies exactly; any other key shows nothing.
    const std::optional<data::CurrencyKey> currency =
        item.type == data::GameElementType::Currency ? engine::ParseEnum<data::CurrencyKey>(item.key) : std::nullopt;
    // An empty optional equals neither key, so a currency whose key does not parse passes through
    // all the branches and its ticket stays as it was.
    if (currency == data::CurrencyKey::SOFT) {
        ticket.SetCoinTicketState(item.value);
    } else if (currency == data::CurrencyKey::HARD) {
        ticket.SetVaduzTicketState(item.value);
    } else if (item.type == data::GameElementType::Item) {
        ticket.SetCostimTicketState();
    }
}

// The argument is today's index and also the number of days claimed: with 3, tickets 0, 1 and 2
// are marked here and SetPresentReward lights ticket 3. The second bound covers a history longer
// than the grid.
void DailyRewardUITicket::SetCollectedRewards(int days) {
    for (int k = 0; k < days && k < std::ssize(_rewardGrid); ++k) _rewardGrid[k]->TicketCollected();
}

void DailyRewardUITicket::SetPresentReward(int days) {
    // No lower bound is needed, since the index comes from DailyRewardDay, which does not go below
    // 0. A day beyond the grid lights nothing.
    if (days < std::ssize(_rewardGrid)) _rewardGrid[days]->TodaysReward();
}

// Lets DailyRewardButton update the grid at the moment of the press. The index comes from outside
// this class, so both ends are checked.
void DailyRewardUITicket::MarkCollected(int day) {
    if (day >= 0 && day < std::ssize(_rewardGrid)) _rewardGrid[day]->TicketCollected();
}

}  // namespace glitzway::screens

/*
 * Shows today's reward in the calendar and handles the two buttons that take it. Start gets the
 * day from DailyRewardDay, picks that day's first reward, and sets the icon, the amount and the
 * state of the double button. The click handlers share the _pressed latch, so one press of either
 * shuts out both. The plain button collects at once, while the double button leaves collecting to
 * a listener on the video's result. Both end by having DailyRewardPanel close the calendar.
 */
#include "screens/daily/daily_reward_button.h"

#include <memory>

#include "data/economy/currency_key.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/rewards/reward_service.h"
#include "monetization/rewards/reward_state_model.h"
#include "screens/daily/daily_reward_panel.h"
#include "screens/daily/reward_tickets.h"
#include "screens/shop/format_utility.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using monetization::RewardedAdResultSignal;

namespace {

constexpr std::string_view kVideoOrigin = "Daily_Reward_Double_Reward";

// The doubled flag does not change the amount: a reward of 500 taken twice is reported as 500 with
// doubled set to true.
void SendCollected(monetization::DeltaDNAManagerEvents& events, const data::GameElementData& reward, bool doubled) {
    const std::string currency = monetization::DeltaDNAManagerEvents::CurrencyWord(data::CurrencyKeyOf(reward.key));
    events.RewardCollectedEvent("Daily Reward", std::nullopt,
                                std::vector{monetization::VirtualCurrencyData{reward.value, currency, "GRIND"}},
                                doubled);
}

}  // namespace

void DailyRewardButton::Describe(engine::Fields& fields) {
    fields("gridReward", _gridReward);
    fields("bigCoinsIcone", _bigCoinsIcone);
    fields("bigVaduzIcone", _bigVaduzIcone);
    fields("bigCostimIcone", _bigCostimIcone);
    fields("dubleBtn", _dubleBtn);
    fields("rewardText", _rewardText);
    fields.Handler("OnGetButtonClick", this, &DailyRewardButton::OnGetButtonClick);
    fields.Handler("OnDoubleButtonClick", this, &DailyRewardButton::OnDoubleButtonClick);
    fields.Handler("ShowCoinIcon", this, &DailyRewardButton::ShowCoinIcon);
    fields.Handler("ShowEdgarIcon", this, &DailyRewardButton::ShowEdgarIcon);
    fields.Handler("ShowCostimIcon", this, &DailyRewardButton::ShowCostimIcon);
}

void DailyRewardButton::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_rewardService, _rewardStateModel, _rewardedAds, _eventReward, _requestRewardedAdsSignal,
           _rewardedAdResultSignal);
}

void DailyRewardButton::Start() {
    GameView::Start();
    const std::string id(kDailyRewardConfigID);
    // DailyRewardDay has the service update its consecutive status, so it runs before the history
    // is read on the next line.
    _presentday = DailyRewardDay(*_rewardService, *_rewardStateModel);
    _pastDays = _rewardStateModel->GetRewardIndexHistory(id);
    const monetization::RewardItems days = _rewardService->RewardsList(id);
    // A day beyond the last ticket shows the last ticket's reward. If that day is not configured
    // or has no rewards, _presentReward keeps its default value.
    const int shown = std::min(_presentday, kDailyTickets - 1);
    if (shown < std::ssize(days) && !days[shown].rewards.empty()) _presentReward = days[shown].rewards.front();
    SetBigButtonState();
    SetDoubleButtonState();
}

// Anything that is not a currency gets the _bigCostimIcone and an empty label. Among currencies
// only the HARD key has its own icon; the rest fall to the coin.
void DailyRewardButton::SetBigButtonState() {
    const bool currency = _presentReward.type == data::GameElementType::Currency;
    if (!currency) {
        ShowCostimIcon();
    } else if (data::CurrencyKeyOf(_presentReward.key) == data::CurrencyKey::HARD) {
        ShowEdgarIcon();
    } else {
        ShowCoinIcon();
    }
    if (_rewardText)
        _rewardText->SetText(currency ? "x " + FormatUtility::GetCommaFormatedPrice(_presentReward.value) : "");
}

// Update repeats this until a press, so the button follows the video's readiness. An item reward
// keeps it disabled even when a video is ready.
void DailyRewardButton::SetDoubleButtonState() {
    _dubleBtn->SetInteractable(_rewardedAds->IsAdReady() && _presentReward.type == data::GameElementType::Currency);
}

void DailyRewardButton::ShowBigIcon(const engine::Ref<engine::GameObject>& icon) {
    for (const engine::Ref<engine::GameObject>& each : {_bigCoinsIcone, _bigVaduzIcone, _bigCostimIcone}) {
        engine::SetActive(each, each == icon);
    }
}

// A day beyond the last ticket has nothing in the grid to mark.
void DailyRewardButton::MarkTodayCollected() {
    if (_presentday <= kDailyTickets - 1 && _gridReward) _gridReward->MarkCollected(_presentday);
}

void DailyRewardButton::OnGetButtonClick() {
    // The exchange sets the latch and returns its old value in one step. The calendar is destroyed
    // only after a delay, so its buttons can still be pressed for a moment; the latch turns those
    // presses away.
    if (std::exchange(_pressed, true)) return;
    MarkTodayCollected();
    SendCollected(*_eventReward, _presentReward, /*doubled=*/false);
    _rewardService->CollectReward(std::string(kDailyRewardConfigID));
    engine::AudioManager::PlaySound(sounds::kPress);
    DailyRewardPanel::CloseDailyRewardPanel();
}

// The press itself collects nothing. It marks the ticket, registers the listener, asks for the
// video and closes the calendar.
void DailyRewardButton::OnDoubleButtonClick() {
    if (std::exchange(_pressed, true)) return;
    MarkTodayCollected();

    // The calendar is gone long before the video ends: the answer is heard once by a closure that holds what it needs.
    _rewardedAdResultSignal->AddOnce(RewardedAdResultSignal::Listener{
        [rewardService = _rewardService, events = _eventReward, reward = _presentReward](
            bool watched, const data::GameElementData& /*videoReward*/) {
            // Collecting and both events depend on a watched video; without one only the close
            // below runs.
            if (watched) {
                rewardService->CollectReward(std::string(kDailyRewardConfigID));
                events->RVWatchedEvent(kVideoOrigin);
                SendCollected(*events, reward, /*doubled=*/true);
            }
            // If the calendar has already closed, its stored instance is null, so the pop-up queue
            // is not told to hide it a second time.
            DailyRewardPanel::CloseDailyRewardPanel();
        }});
    // The listener is registered before the request goes out, so an answer given during Dispatch
    // is still heard.
    _requestRewardedAdsSignal->Dispatch(_presentReward);
    engine::AudioManager::PlaySound(sounds::kPress);
    DailyRewardPanel::CloseDailyRewardPanel();
}

}  // namespace glitzway::screens

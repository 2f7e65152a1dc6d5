/*
 * Asks the reward service about one fixed reward id, collects from it, and reports what was
 * credited to analytics. Both ways of collecting end in Report, so they differ only in the call
 * that draws the prize.
 */
#include "screens/gifts/gift_service.h"

#include "data/clock/server_time.h"
#include "data/economy/currency_key.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/rewards/reward_config_model.h"
#include "monetization/rewards/reward_service.h"
#include "monetization/rewards/reward_state_model.h"

namespace glitzway::screens {

void GiftService::Inject(engine::Injector& inject) {
    inject(_rewardService, _deltaDNAManagerEvents, _rewardConfigModel, _rewardStateModel, _serverTime);
}

bool GiftService::GiftAvailable() {
    return _rewardService->EligbleForReward(std::string(kRewardId));
}

std::optional<data::GameElementData> GiftService::GetRandomGift() {
    return Report(_rewardService->CollectRandomReward(std::string(kRewardId)));
}

std::optional<data::GameElementData> GiftService::GetImmediateRandomGift() {
    return Report(_rewardService->CollectImmediateRandomReward(std::string(kRewardId)));
}

// Both times are local, since the stored date is converted before the delay is added. With the
// last gift at 10:00 and a first delay of 4 hours, the answer is 1 hour at 13:00 and minus 1 hour
// at 15:00. Without delays the last date itself counts as the next.
engine::TimeSpan GiftService::GetSecondsToNextGift() {
    const std::string id(kRewardId);
    const engine::DateTime now = _serverTime->GetLocalTime();
    engine::DateTime next = data::ServerTime::ToLocal(_rewardStateModel->GetLastRewardedDate(id));
    const std::vector<int> delays = _rewardConfigModel->GetDelays(id);
    if (!delays.empty()) {
        switch (_rewardConfigModel->GetDelayType(id)) {
            case data::DelayType::Hours: next += engine::TimeSpan::FromHours(delays.front()); break;
            case data::DelayType::Minutes: next += engine::TimeSpan::FromMinutes(delays.front()); break;
            case data::DelayType::Days: next += engine::TimeSpan::FromDays(delays.front()); break;
            case data::DelayType::None: break;
        }
    }
    return next - now;
}

// An empty list means that nothing was credited, so no event is sent. Otherwise the first element
// alone is reported and returned.
std::optional<data::GameElementData> GiftService::Report(const data::GameElements& credited) {
    if (credited.empty()) return std::nullopt;
    const data::GameElementData& gift = credited.front();
    const monetization::VirtualCurrencyData currency{
        gift.value, monetization::DeltaDNAManagerEvents::CurrencyWord(data::CurrencyKeyOf(gift.key))};
    _deltaDNAManagerEvents->RewardCollectedEvent("Free Gift", std::nullopt, std::vector{currency}, false);
    return gift;
}

}  // namespace glitzway::screens

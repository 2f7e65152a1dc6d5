#include "screens/gifts/gift_service.h"

#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/rewards/reward_service.h"

namespace glitzway::screens {

void GiftService::Inject(engine::Injector& inject) {
    inject(_rewardService, _deltaDNAManagerEvents);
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

std::optional<data::GameElementData> GiftService::Report(const data::GameElements& credited) {
    if (credited.empty()) return std::nullopt;
    const data::GameElementData& gift = credited.front();
    const monetization::VirtualCurrencyData currency{gift.value, gift.key == "HARD" ? "RAZEZ" : "COIN"};
    _deltaDNAManagerEvents->RewardCollectedEvent("Free Gift", std::nullopt, std::vector{currency}, false);
    return gift;
}

}  // namespace glitzway::screens

#pragma once

#include <optional>

#include "data/records/game_element_data.h"
#include "engine/base/date_time.h"
#include "engine/injection/injector.h"

namespace glitzway::data {
class ServerTime;
}

namespace glitzway::monetization {
class RewardConfigModel;
class RewardService;
class RewardStateModel;
class DeltaDNAManagerEvents;
}  // namespace glitzway::monetization

namespace glitzway::screens {

/// The free gift of the map: a random prize of the reward "gifts", due again after its delay.
class GiftService : public engine::Injectable {
public:
    static constexpr std::string_view kRewardId = "gifts";

    void Inject(engine::Injector& inject) override;

    bool GiftAvailable();
    /// Draws a prize, credits it and reports it. None when the gift is not due, or has no prizes.
    std::optional<data::GameElementData> GetRandomGift();
    /// The same, due or not: the gift that the map's tutorial gives.
    std::optional<data::GameElementData> GetImmediateRandomGift();
    /// From now until the next gift is due by its first delay; negative once it is due.
    engine::TimeSpan GetSecondsToNextGift();

private:
    std::optional<data::GameElementData> Report(const data::GameElements& credited);

    engine::Injected<monetization::RewardService> _rewardService;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<monetization::RewardConfigModel> _rewardConfigModel;
    engine::Injected<monetization::RewardStateModel> _rewardStateModel;
    engine::Injected<data::ServerTime> _serverTime;
};

}  // namespace glitzway::screens

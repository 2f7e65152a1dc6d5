#pragma once

#include "core/views/game_command.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::data {
class CurrencyStateModel;
class InventoryStateModel;
class IGameDB;
}  // namespace glitzway::data

namespace glitzway::monetization {

class IRewardedAds;

/// Plays a rewarded video. One that cannot be shown counts as not watched.
class ShowRewardedAdsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void HandleAdResult(bool watched);
    void HandleAdFailure(const std::string& error);
    void End(bool watched);

    data::GameElementData _reward;
    engine::Injected<IRewardedAds> _rewardedAds;
    engine::Injected<RewardedAdResultSignal> _rewardedAdResultSignal;
    engine::Injected<data::IGameDB> _gameDB;
};

/// Credits a watched video's reward under its own key, whatever that is. A State element is the requester's to credit.
class RewardedAdResultHandlerCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    bool _rewardedAdWatched = false;
    data::GameElementData _reward;
    engine::Injected<data::InventoryStateModel> _inventory;
    engine::Injected<data::CurrencyStateModel> _currency;
};

}  // namespace glitzway::monetization

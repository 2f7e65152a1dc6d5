/*
 * Plays a video for a reward and, in a second command, credits that reward. The paths of
 * ShowRewardedAdsCommand meet in End, which dispatches the watched flag with the reward, so
 * listeners also hear of videos that could not be shown. It credits nothing itself;
 * RewardedAdResultHandlerCommand receives the same pair as arguments and does that.
 */
#include "monetization/adverts/rewarded_commands.h"

#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/base/text.h"
#include "monetization/adverts/i_rewarded_ads.h"

namespace glitzway::monetization {

using engine::LogInfo;

void ShowRewardedAdsCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_reward);
    inject(_rewardedAds, _rewardedAdResultSignal, _gameDB);
}

void ShowRewardedAdsCommand::Execute() {
    LogInfo("{} Attempting to show Rewarded Ads", Tag());
    if (!_rewardedAds->IsAdReady()) return End(false);

    // Keeps the command alive until the promise answers; both handlers finish in End, which
    // releases it.
    Retain();
    _rewardedAds->ShowAd()
        .Then({this, &ShowRewardedAdsCommand::HandleAdResult})
        .Catch({this, &ShowRewardedAdsCommand::HandleAdFailure});
}

void ShowRewardedAdsCommand::HandleAdResult(bool watched) {
    LogInfo("{}.HandleAdResult - Ad Watched:{}, Reward:{}", Tag(), engine::BoolText(watched), _reward.ToString());
    End(watched);
}

void ShowRewardedAdsCommand::HandleAdFailure(const std::string& error) {
    LogInfo("{} failed to show ad:{}", Tag(), error);
    End(false);
}

void ShowRewardedAdsCommand::End(bool watched) {
    {
        // A video's reward may be credited by several listeners, such as a reward doubled and its mark.
        data::UnitOfWork work(*_gameDB);
        // The inner block closes the unit of work after the dispatch and before Release, while the
        // command's members can still be used.
        _rewardedAdResultSignal->Dispatch(watched, _reward);
    }
    Release();
}

void RewardedAdResultHandlerCommand::Inject(engine::Injector& inject) {
    inject.Argument(_rewardedAdWatched);
    inject.Argument(_reward);
    inject(_inventory, _currency);
}

void RewardedAdResultHandlerCommand::Execute() {
    LogInfo("RewardedAdResultHandlerCommand.Execute - watched ad result:{}", engine::BoolText(_rewardedAdWatched));
    if (!_rewardedAdWatched) return;
    // Currency takes the whole element, while an item takes its key and amount: a value of 2 adds
    // 2 under that key. Other types change nothing here.
    if (_reward.type == data::GameElementType::Currency) _currency->IncreaseCurrency(_reward);
    if (_reward.type == data::GameElementType::Item) _inventory->IncreaseQuantity(_reward.key, _reward.value);
}

}  // namespace glitzway::monetization

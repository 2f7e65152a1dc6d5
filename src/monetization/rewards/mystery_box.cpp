/*
 * Opens a mystery box, and pays a box's content a second time on request. Opening checks the item,
 * draws a prize through the reward service, takes one box away and announces the result, in that
 * order.
 */
#include "monetization/rewards/mystery_box.h"

#include "data/database/unit_of_work.h"
#include "data/economy/inventory_state_model.h"
#include "monetization/rewards/reward_service.h"

namespace glitzway::monetization {

void CollectMysteryBoxCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_box);
    inject(_rewardService, _rewardConfigModel, _inventory, _mysteryBoxOpenedSignal);
}

void CollectMysteryBoxCommand::Execute() {
    logger->Log(Tag(), "Execute");
    // Runs before the draw, so a refused item costs and pays nothing, and no opened signal
    // follows.
    if (const std::string error = WhyNotABox(); !error.empty()) return logger->LogError(Tag(), error);

    // What the box draws, the box taken from the inventory and what its listeners add are saved together.
    data::UnitOfWork work(*_inventory);
    const std::string& kindId = _box.itemTypeKey;
    const RewardData drawn =
        _rewardService->CollectRandomReward(kindId, _rewardService->RewardIds(kindId), /*checkEligibility=*/true);
    // The box is removed by its own item id, while the draw above goes by itemTypeKey, which names
    // the kind of reward. The two must not be swapped.
    _inventory->DecreaseQuantity(_box.id, 1);
    _mysteryBoxOpenedSignal->Dispatch({drawn.rewards, drawn.rewardItemId});
}

std::string CollectMysteryBoxCommand::WhyNotABox() const {
    // Tested first because itemTypeKey is read as a reward id from here on.
    if (_box.itemType != data::ItemType::Reward)
        return "CollectMysteryBox - input item is not of reward type : " + _box.id;
    const std::optional<RewardConfigData> kind = _rewardConfigModel->GetById(_box.itemTypeKey);
    if (!kind) return "Cannot find reward with id : " + _box.itemTypeKey;
    if (kind->rewardType != RewardType::MysteryBox) {
        return "Attempted to collect mystery box using a reward of a different type. Reward Id: " + kind->id;
    }
    return {};
}

void DoubleUpMysteryBoxCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_content);
    inject(_collectGameElementsSignal);
}

void DoubleUpMysteryBoxCommand::Execute() {
    logger->Log(Tag(), "Doubling up mystery box prizes");
    _collectGameElementsSignal->Dispatch(_content.rewards);
}

}  // namespace glitzway::monetization

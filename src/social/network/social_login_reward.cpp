/*
 * Walks the whole catalogue and adds one of each reward item that the inventory lacks. The
 * ownership test is what keeps a repeated login from paying twice for an item still held.
 */
#include "social/network/social_login_reward.h"

#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/base/log.h"

namespace glitzway::social {

void SocialLoginReward::PayTo(const data::ItemConfigModel& catalogue, data::InventoryStateModel& inventory) {
    for (const data::ItemConfigData& item : catalogue.GetAllItems()) {
        if (item.category != kRewardCategory || inventory.HasItem(item.id)) continue;
        engine::LogInfo("SocialLoginReward - the login earns {}", item.id);
        inventory.IncreaseQuantity(item.id, 1);
    }
}

}  // namespace glitzway::social

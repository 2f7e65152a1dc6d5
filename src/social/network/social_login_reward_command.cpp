/*
 * Grants the login's items when the command's arguments report a success, passing over those that
 * the player already holds.
 */
#include "social/network/social_login_reward_command.h"

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/inventory_state_model.h"
#include "engine/base/log.h"

namespace glitzway::social {

void SocialLoginRewardCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_itemConfigModel, _inventoryStateModel);
    // The flag comes before the id, the same order as in SocialNetworkLoginCompletedSignal.
    inject.Argument(_isLoggedIn);
    inject.Argument(_userId);
}

void SocialLoginRewardCommand::Execute() {
    if (!_isLoggedIn) return;
    // Opened only after a successful login, and kept alive over the loop so that all the grants
    // belong to one unit.
    data::UnitOfWork work(*_inventoryStateModel);
    for (const data::ItemConfigData& item : _itemConfigModel->GetAllItems()) {
        if (item.category != kRewardCategory || _inventoryStateModel->HasItem(item.id)) continue;
        engine::LogInfo("SocialLoginRewardCommand - the login earns {}", item.id);
        _inventoryStateModel->IncreaseQuantity(item.id, 1);
    }
}

}  // namespace glitzway::social

#pragma once

#include "data/economy/inventory_state_model.h"
#include "support/fetch.h"

namespace glitzway::screens {

/// Makes the player one who has chosen their first star, so that the next map start shows no first choice over it.
inline void OwnAStar() {
    data::InventoryStateModel& inventory = *tests::Fetch<data::InventoryStateModel>();
    inventory.IncreaseQuantity("char.girl", 1);
    inventory.SetItemInUse("char.girl");
}

}  // namespace glitzway::screens

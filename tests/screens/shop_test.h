#pragma once

#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/resources/resources.h"
#include "screens/shop/zefo_shop.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {

using tests::Fetch;

/// The game at rest on the map, with a shop placed in the scene.
class ShopTest : public tests::GameTest {
protected:
    ShopTest() { options.engine.development = true; }

    void Start() {
        Play("wait-scene Map\nstep 30");
        engine::Instantiate(engine::Resources::LoadTemplate("Shop/Shop"));
        Play("step 2");
    }

    ZefoShop& shop() { return *ZefoShop::instance(); }

    static int Balance(std::string_view key) { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount(key); }
    static void Give(std::string_view key, int amount) {
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency(data::Key(key), amount);
    }
    static int Owned(std::string_view itemId) { return Fetch<data::InventoryStateModel>()->GetQuantity(itemId); }
};

}  // namespace glitzway::screens

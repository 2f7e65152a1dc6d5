#pragma once

#include "data/database/i_game_db.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "engine/resources/resources.h"
#include "engine/types/json.h"
#include "screens/shop/zefo_shop.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {

using tests::Fetch;

/// The game at rest on the map of a player who has chosen a character, with the scene's shop.
class ShopTest : public tests::GameTest {
protected:
    ShopTest() { options.engine.development = true; }

    void Start() {
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 30");
        engine::Instantiate(engine::Resources::LoadTemplate("Shop/Shop"));
        Play("step 2");
    }

    /// Puts a row into the catalogue, as a server sync would.
    template <class Record>
    static void AddRow(const Record& record) {
        const std::string table(Record::GetTableName());
        ASSERT_TRUE(Fetch<data::IGameDB>()->SaveConfig(table, record.id, engine::ToJsonText(record)));
        Fetch<data::SyncConfigsSignal>()->Dispatch({table});
    }

    ZefoShop& shop() { return *ZefoShop::instance(); }

    static int Balance(std::string_view key) { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount(key); }
    static void Give(std::string_view key, int amount) {
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency(data::Key(key), amount);
    }
    static int Owned(std::string_view itemId) { return Fetch<data::InventoryStateModel>()->GetQuantity(itemId); }
};

}  // namespace glitzway::screens

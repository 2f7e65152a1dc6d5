/*
 * Gives the store, notification and report tests a running game to work on. Start brings the game
 * to the map, Restart does so again on the same data, and AddRow changes configuration while the
 * game runs. Options such as the platform are set before Start.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/database/i_game_db.h"
#include "data/economy/currency_state_model.h"
#include "engine/types/json.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::monetization {

using tests::Fetch;

/// The whole game with its stand-ins, at rest on the map.
class MonetizationTest : public tests::GameTest {
protected:
    MonetizationTest() { options.engine.development = true; }

    void Start() {
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 60");
    }

    void Restart() {
        driver().Restart();
        Start();
    }

    /// Starts again with an empty "Bindings" row.
    void RestartWithoutProviders() {
        // The row is saved before the restart so that the game comes up with it.
        Fetch<data::IGameDB>()->SaveConfig("kesh_config", "Bindings", R"({"id": "Bindings", "bindings": []})");
        Restart();
    }

    // Saves the record as a row of its own table and then announces that table, so that the
    // running game can use the row without a restart. If saving fails, the assertion leaves this
    // helper before the signal is sent, but the calling test goes on.
    template <class Record>
    static void AddRow(const Record& record) {
        const std::string table(Record::GetTableName());
        ASSERT_TRUE(Fetch<data::IGameDB>()->SaveConfig(table, record.id, engine::ToJsonText(record)));
        Fetch<data::SyncConfigsSignal>()->Dispatch({table});
    }

    static int Balance(std::string_view key) { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount(key); }
};

}  // namespace glitzway::monetization

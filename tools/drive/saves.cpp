/*
 * Reads what the game has saved, in two ways. QuerySaves opens its own read-only connection to the
 * database file for a free query, while the balance and quantity lookups go through the running
 * game's IGameDB, injected from its game context, and search the loaded record.
 */
#include "drive/saves.h"

#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/contexts/wiring_root.h"
#include "data/database/connection.h"
#include "data/database/i_game_db.h"
#include "data/database/schema.h"
#include "data/economy/currency_state_data.h"
#include "data/economy/inventory_state_model.h"
#include "engine/base/application.h"

namespace glitzway::drive {

namespace {

/// The game may be writing at the same moment.
constexpr int kBusyTimeoutMs = 2000;

template <class Record>
std::optional<Record> LoadSaved() {
    // Looked up on each call and not kept, since the root and its game context may be absent at
    // the time.
    const engine::Ref<app::WiringRoot> root = app::WiringRoot::Find();
    if (!root || !root->gameContext()) throw std::runtime_error("the game has no database open");
    engine::Injected<data::IGameDB> database;
    engine::Injector inject(root->gameContext()->injectionBinder());
    inject(database);
    data::LoadedState<Record> saved = database->LoadState<Record>();
    // A failed read throws, so that callers do not take it for a player who has saved nothing,
    // which comes back as an empty optional.
    if (saved.databaseFailed)
        throw std::runtime_error(fmt::format("the row {} cannot be read", Record::GetStateName()));
    return std::move(saved.record);
}

}  // namespace

std::string QuerySaves(std::string_view statement) {
    data::Connection saves(engine::Application::dataFolder() / data::schema::kDatabaseFile,
                           data::Connection::Access::Read, kBusyTimeoutMs);
    // Rows 3 and 5 give "3,5". No rows give an empty string, just as a single empty text does.
    return fmt::format("{}", fmt::join(saves.QueryColumn(std::string(statement)), ","));
}

int SavedBalance(std::string_view currency) {
    const std::optional<data::CurrencyStateData> saved = LoadSaved<data::CurrencyStateData>();
    if (!saved) return 0;
    for (const data::GameElementData& entry : saved->currencies) {
        // The key must match exactly, in case too: "soft" does not find "SOFT" and gives 0.
        if (entry.key == currency) return entry.value;
    }
    return 0;
}

int SavedQuantity(std::string_view itemConfigId) {
    const std::optional<data::InventoryStateData> saved = LoadSaved<data::InventoryStateData>();
    if (!saved) return 0;
    for (const data::ItemData& entry : saved->items) {
        // The first entry with this id decides; quantities are not added up over several.
        if (entry.itemConfigId == itemConfigId) return entry.quantity;
    }
    return 0;
}

}  // namespace glitzway::drive

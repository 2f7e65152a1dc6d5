/*
 * Boots a game database from a seed, damages, locks or edits the player's live file and checks
 * what a start makes of it. Configuration rows come from the seed and are replaced when its
 * version is higher; the player's states, shared rows and sync values must survive that, and
 * damage too where they can still be read. Item names tell the sources apart: hat belongs to the
 * first seed, cane to a later one or to the server.
 */
#include <csignal>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "data/catalog/item_config_data.h"
#include "data/economy/currency_state_data.h"
#include "data/progress/level_state_model.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// A balance that a fresh database does not hold, so finding it shows that the player's row was
// kept.
constexpr std::string_view kCoins = R"({"currencies":[{"type":0,"key":"SOFT","value":70}]})";

class GameDatabase : public tests::DatabaseTest {
protected:
    GameDatabase() {
        seed.version = 3;
        seed.Add(ItemConfigData{.id = "hat"});
        Boot();
    }

    // Starts on a seed whose one item is cane: ItemIds then gives cane if the seed's rows were
    // taken and hat if the live file's were kept.
    void BootWithNewItem(int seedVersion) {
        seed.version = seedVersion;
        seed.configRows.clear();
        seed.Add(ItemConfigData{.id = "cane"});
        Boot();
    }
    std::vector<std::string> ItemIds() const { return Sql("SELECT item_config_id FROM item_config ORDER BY rowid"); }
    std::string Coins() const { return Sql("SELECT state_data FROM state WHERE state_id = 'currencyState'").at(0); }
};

TEST_F(GameDatabase, AnUpgradeTakesTheSeedsRowsAndKeepsEverythingOfThePlayers) {
    database->UpdateState("currencyState", kCoins);
    database->UpdateSharedState(LevelStateData{.id = "2", .score = 900});
    // A synced row is stored with mark 0, an updated one with 1, and the upgrade has to carry both
    // marks and the order of the rows.
    database->SyncSharedState(LevelStateData{.id = "1", .score = 500});
    for (const char* key : {"token", "maxProgress", "lastConfigUpdate"}) database->SaveSyncInfo(key, "7");
    // Makes the live file lack a row that the seed has, as if the new version had brought it.
    Sql("DELETE FROM state WHERE state_id = 'teamState'");

    BootWithNewItem(4);

    EXPECT_THAT(ItemIds(), ElementsAre("cane"));
    EXPECT_EQ(Coins(), kCoins);
    EXPECT_THAT(Sql("SELECT level_state_id || ':' || level_state_sync FROM level_state ORDER BY rowid"),
                ElementsAre("2:1", "1:0"));
    EXPECT_EQ(database->LoadSyncInfo("token"), "7");
    EXPECT_EQ(database->LoadSyncInfo("maxProgress"), "7");
    // The configuration now comes from the seed, so the note of its last update no longer holds,
    // while the token and the progress do.
    EXPECT_EQ(database->LoadSyncInfo("lastConfigUpdate"), "");
    EXPECT_TRUE(database->UpdateState("teamState", "{}")) << "a row that is new in the seed stays";
    EXPECT_EQ(fs::status(liveFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GameDatabase, UpgradesOnlyFromALowerOrMissingVersionOrWhenForced) {
    struct Case {
        std::string change;
        int seedVersion;
        bool force, upgrades;
    };
    const std::string setVersion = "UPDATE db_version SET db_version_version = ";
    // An equal or lower seed version changes nothing unless forced. A stored -1 holds off even
    // version 9, whereas a file without the version table counts as older than 1.
    for (const Case& each : {Case{setVersion + "3", 3, false, false}, Case{setVersion + "3", 2, false, false},
                             Case{setVersion + "3", 3, true, true}, Case{setVersion + "-1", 9, false, false},
                             Case{"DROP TABLE db_version", 1, false, true}}) {
        database->UpdateState("currencyState", kCoins);
        // A case that upgraded has left cane behind, so the row is named hat again before the next
        // one.
        Sql("UPDATE item_config SET item_config_id = 'hat'");
        Sql(each.change);
        options.forceReset = each.force;
        BootWithNewItem(each.seedVersion);
        EXPECT_THAT(ItemIds(), ElementsAre(each.upgrades ? "cane" : "hat")) << each.change << ", " << each.seedVersion;
        EXPECT_EQ(Coins(), kCoins);
    }
}

TEST_F(GameDatabase, ALockedFileIsNeitherReplacedNorTouched) {
    database->UpdateState("currencyState", kCoins);
    auto lock = LockDatabase();

    EXPECT_FALSE(database->UpdateState("currencyState", "{}"));
    EXPECT_EQ(Logged("locked database, attempting to fix #"), 3);
    EXPECT_EQ(Logged("Failed to perform query 3 times"), 1);
    EXPECT_FALSE(database->SetStateDataAsOutdated());
    EXPECT_FALSE(database->ClearSharedStateData<LevelStateData>());
    // The newer seed would normally bring cane. With the file locked the start must leave it
    // alone, which the checks show once the lock is gone.
    BootWithNewItem(4);

    lock.reset();
    EXPECT_THAT(ItemIds(), ElementsAre("hat"));
    EXPECT_EQ(Coins(), kCoins);
}

TEST_F(GameDatabase, AFullDiskFailsASaveOrAnUpgradeAndLeavesTheFileAsItWas) {
    database->UpdateState("currencyState", kCoins);
    seed.version = 4;
    seed.WriteTo(seedFile());
    const auto before = engine::ReadFile(liveFile());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may not grow past 1000 bytes, less than the database needs, so writes fail as on a
    // full disk. The hard limit stays as it was, since an ordinary process that lowers it cannot
    // raise it again.
    const rlimit tiny{1000, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = database->UpdateState("currencyState", "{}");
    database->InitDB();
    // The limit goes back before the first expectation, since a failure's report may itself be
    // written to a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Logged("Query failed due error (not fixed)"), 3);
    EXPECT_EQ(Logged("starting on it as it is"), 1);
    EXPECT_TRUE(engine::ReadFile(liveFile()) == before);
}

TEST_F(GameDatabase, ADamagedFileIsSetAsideAndTheGameStarts) {
    // SQLite's header is at the front, so the cut file still begins like a database and fails
    // further in.
    const std::string truncated = engine::ReadFile(liveFile())->substr(0, 6000);
    // An empty file holds no player's save, and is not kept (SmallDisk.AStartThatCannotSetUpTheSaves...).
    for (const std::string& damaged : {std::string("not a database, whatever it may be"), truncated}) {
        engine::WriteFileAtomically(liveFile(), damaged);
        // Asked for before the start, because the name is taken afterwards. The second pass gets
        // another name and so leaves the first file alone.
        const fs::path aside = engine::UnusedPathBeside(liveFile(), ".corrupt");
        Boot();
        EXPECT_TRUE(engine::ReadFile(aside) == damaged) << damaged.size();
        EXPECT_TRUE(database->UpdateState("currencyState", kCoins));
    }
    EXPECT_EQ(Logged("The database is damaged"), 2);
}

TEST_F(GameDatabase, ATableThatFallsShortOfTheSeedsIsRebuiltWithThePlayersRows) {
    struct Case {
        std::string_view label;
        std::vector<std::string> damage;
    };
    // In SQLite a table created from a query takes over columns and rows but no primary key, so
    // the key is lost even where the list names each column. A cast sets the type that the new
    // column declares.
    auto rebuildState = [](std::string_view columns) {
        return std::vector<std::string>{fmt::format("CREATE TABLE old AS SELECT {} FROM state", columns),
                                        "DROP TABLE state", "ALTER TABLE old RENAME TO state"};
    };
    const std::vector<Case> cases = {
        {"no sync column", rebuildState("state_id, state_data")},
        {"a sync column of text", rebuildState("state_id, state_data, CAST(state_sync AS TEXT) AS state_sync")},
        {"no key", rebuildState("CAST(state_id AS TEXT) AS state_id, state_data, state_sync")},
        {"a missing shared table", {"DROP TABLE level_state"}},
        {"a missing configuration table", {"DROP TABLE item_config"}},
        {"sync values under another name", {"ALTER TABLE sync_info RENAME COLUMN sync_info_value TO value"}},
    };
    for (const Case& each : cases) {
        fs::remove(liveFile());
        Boot();
        database->UpdateState("currencyState", kCoins);
        database->UpdateSharedState(LevelStateData{.id = "2"});
        database->SaveSyncInfo("playerId", "p7");
        for (const std::string& statement : each.damage) Sql(statement);

        Boot();
        EXPECT_EQ(Coins(), kCoins) << each.label;
        EXPECT_THAT(ItemIds(), ElementsAre("hat")) << each.label;
        // The one shared row is lost just where its table was dropped, and the sync value below
        // just where its column has a name the seed does not know.
        EXPECT_EQ(database->LoadSharedState<LevelStateData>()->size(), each.label == "a missing shared table" ? 0 : 1)
            << each.label;
        EXPECT_EQ(database->LoadSyncInfo("playerId"), each.label.starts_with("sync") ? "" : "p7") << each.label;
        EXPECT_TRUE(database->UpdateState("settingsState", "{}")) << each.label;
        EXPECT_TRUE(database->UpdateSharedState(LevelStateData{.id = "3"})) << each.label;
        EXPECT_TRUE(engine::Static<engine::SaveHealth>().TakeNotices().empty()) << each.label;
    }
    EXPECT_EQ(Logged("Rebuilt from the seed's definition"), cases.size());
    // Logged counts over the whole test, so an unchanged number shows that this start rebuilt
    // nothing.
    Boot();
    EXPECT_EQ(Logged("Rebuilt from the seed's definition"), cases.size()) << "once is enough";
}

TEST_F(GameDatabase, AFileWhoseRowsCannotBeCarriedIsSetAsideAndThePlayerTold) {
    database->UpdateState("currencyState", kCoins);
    // Without state_id nothing tells which state a row holds, so the rows cannot be carried over
    // and the whole file is set aside.
    Sql("CREATE TABLE old AS SELECT state_data, state_sync FROM state");
    Sql("DROP TABLE state");
    Sql("ALTER TABLE old RENAME TO state");
    const auto before = engine::ReadFile(liveFile());
    const fs::path aside = engine::UnusedPathBeside(liveFile(), ".unrepairable");

    Boot();

    EXPECT_TRUE(engine::ReadFile(aside) == before);
    EXPECT_NE(Coins(), kCoins);
    EXPECT_TRUE(database->UpdateState("currencyState", kCoins));
    EXPECT_THAT(engine::Static<engine::SaveHealth>().TakeNotices(), ElementsAre(testing::HasSubstr("started afresh")));
}

TEST_F(GameDatabase, ThePlayersRowsAreRescuedWhenOnlyAConfigurationTableIsDamaged) {
    database->UpdateState("currencyState", kCoins);
    // The root page is where the table's tree begins. Pages count from 1, so with a page size of
    // 4096, page 5 would take bytes 16384 to 20479.
    const int page = std::stoi(Sql("SELECT rootpage FROM sqlite_master WHERE name = 'item_config'").at(0));
    const int pageSize = std::stoi(Sql("PRAGMA page_size").at(0));
    std::string bytes = *engine::ReadFile(liveFile());
    // As many bytes go in as come out, so the other pages keep their places and stay readable.
    engine::WriteFileAtomically(liveFile(), bytes.replace((page - 1) * pageSize, pageSize, pageSize, 'x'));

    Boot();

    EXPECT_THAT(ItemIds(), ElementsAre("hat"));
    EXPECT_EQ(Coins(), kCoins);
}

// The shipped database may be damaged after it shipped, as the player's may: where neither can give a row or a table
// that the game shipped with, the player is told at every start, and a table that shipped empty is no damage.
TEST_F(GameDatabase, AConfigurationRowOrTableThatCannotBeUsedIsTakenFromTheShippedOneOrThePlayerToldWhatToDo) {
    struct Case {
        std::string_view label;
        std::string spoil;
        /// The shipped database's own row of the hat, if it ships one.
        std::optional<std::string> shipped;
        /// What becomes of the shipped database after it shipped.
        std::string spoilShipped;
        // The ids in the order of loading: a hat replaced from the shipped file keeps its place
        // before cane. Where the rows were deleted, hat alone comes back, since cane came from the
        // server and is not in the shipped file.
        std::vector<std::string> loaded;
        bool told;
    };
    const std::string hat = R"({"id":"hat"})";
    const std::string deleteAll = "DELETE FROM item_config";
    const std::string drop = "DROP TABLE item_config";
    const std::string unreadable = "UPDATE item_config SET item_config_data = '{oops' WHERE item_config_id = 'hat'";
    const Case cases[] = {
        {"row unreadable", unreadable, hat, "", {"hat", "cane"}, false},
        {"row of the wrong kind",
         "UPDATE item_config SET item_config_data = '[1, 2]' WHERE item_config_id = 'hat'",
         hat,
         "",
         {"hat", "cane"},
         false},
        {"rows deleted", deleteAll, hat, "", {"hat"}, false},
        {"rows deleted, none shipped", deleteAll, std::nullopt, "", {}, false},
        // The server's own row, which it may send again: the game as shipped has none to miss.
        {"server's row unreadable",
         "UPDATE item_config SET item_config_data = '{oops' WHERE item_config_id = 'cane'",
         hat,
         "",
         {"hat"},
         false},
        {"shipped row unreadable too", unreadable, "{oops", "", {"cane"}, true},
        {"rows deleted, shipped row unreadable", deleteAll, "{oops", "", {}, true},
        {"row unreadable, shipped row deleted", unreadable, hat, deleteAll, {"cane"}, true},
        {"rows deleted in both", deleteAll, hat, deleteAll, {}, true},
        {"table dropped in both", drop, hat, drop, {}, true},
        {"row unreadable, shipped table dropped", unreadable, hat, drop, {"cane"}, true},
    };
    for (const Case& each : cases) {
        fs::remove_all(liveFile().parent_path());
        seed.configRows["item_config"] = {{"hat", hat}};
        Boot();
        database->SaveConfig("item_config", "cane", R"({"id":"cane"})");
        Sql(each.spoil);
        seed.configRows["item_config"].clear();
        if (each.shipped) seed.configRows["item_config"] = {{"hat", *each.shipped}};
        seed.WriteTo(seedFile());
        // Rows deleted here, after the seed was written, are damage that the player is told of; a
        // seed written without rows is not.
        if (!each.spoilShipped.empty()) Connection(seedFile(), Connection::Access::Write).Execute(each.spoilShipped);

        // The notice comes once a start, at the first load, and the second start has to repeat it,
        // as the loss is still there.
        for (int start : {1, 2}) {
            // On the shipped database as it is now, which `Boot` would write again.
            database = std::make_unique<GameDB>(options);
            database->InitDB();
            for (int load : {1, 2}) {
                const std::string label = fmt::format("{}, start {}, load {}", each.label, start, load);
                const std::vector<ItemConfigData> items = database->LoadConfig<ItemConfigData>().value();
                std::vector<std::string> loaded;
                for (const ItemConfigData& item : items) loaded.push_back(item.id);
                EXPECT_EQ(loaded, each.loaded) << label;
                const std::vector<std::string> notices = engine::Static<engine::SaveHealth>().TakeNotices();
                if (each.told && load == 1) {
                    EXPECT_THAT(notices, ElementsAre(AllOf(HasSubstr("Install the game again"),
                                                           HasSubstr("your saved game is kept"))))
                        << label;
                } else {
                    EXPECT_THAT(notices, IsEmpty()) << label;
                }
            }
        }
        EXPECT_EQ(Coins().find("SOFT"), std::string::npos) << each.label;
    }
}

TEST_F(GameDatabase, HandsOutChangedRowsOnceAndAgainAfterAnUnfinishedUpload) {
    // The apostrophe would end a text literal early if the id were pasted into a statement.
    const LevelStateData level{.id = "O'Hara"};
    database->UpdateState("currencyState", kCoins);
    database->SyncState("settingsState", "{}");
    database->UpdateSharedState(level);

    // Rows once handed out are not offered again in the same start. A new start treats an upload
    // that was never confirmed as unfinished and offers them again.
    for (int start = 0; start < 2; ++start) {
        Boot();
        const SyncUpdates updates = database->GetOutdatedData();
        EXPECT_THAT(updates.playerData, ElementsAre(Pair("currencyState", kCoins)));
        EXPECT_THAT(updates.listStateData, ElementsAre(Pair("level_state", ElementsAre(engine::ToJsonText(level)))));
        EXPECT_THAT(database->GetOutdatedData().playerData, IsEmpty());
    }
    database->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
    Boot();
    EXPECT_THAT(database->GetOutdatedData().listStateData, IsEmpty());
}

TEST_F(GameDatabase, TheServerCanWriteOnlyToTablesOfTheRightKind) {
    database->UpdateState("currencyState", kCoins);
    // The first two exist but are of another kind, the next two have a fitting ending but do not
    // exist, and the last has such an ending and a quote that would close a quoted name.
    for (const char* table : {"state", "sync_info", "no_config", "no_state", "x\"; DROP TABLE state; --_config"}) {
        EXPECT_FALSE(database->SaveConfig(table, "currencyState", "{}")) << table;
        EXPECT_FALSE(database->SaveSharedState(table, "currencyState", "{}")) << table;
    }
    EXPECT_FALSE(database->SaveSyncInfo("unknown", "1"));
    EXPECT_EQ(Coins(), kCoins);

    EXPECT_TRUE(database->SaveConfig("item_config", "cane", R"({"id":"cane"})"));
    EXPECT_TRUE(database->SaveConfig("item_config", "hat", R"({"id":"hat","name":"Top hat"})"));
    EXPECT_THAT(ItemIds(), ElementsAre("hat", "cane"));
    EXPECT_EQ(database->LoadConfig<ItemConfigData>()->front().name, "Top hat");
}

TEST_F(GameDatabase, ABadRowIsSkippedAndLoggedAndTheRowsAroundItStay) {
    database->SaveConfig("item_config", "bad", "{oops");
    database->SaveConfig("item_config", "cane", R"({"id":"cane"})");
    database->SaveSharedState("level_state", "1", "{oops");
    // A null field does not make a row unreadable: this one loads, while the row before it is kept
    // in the file but left out.
    database->SaveSharedState("level_state", "2", R"({"id":"2","progress":null})");

    const std::vector<ItemConfigData> items = database->LoadConfig<ItemConfigData>().value();
    std::vector<std::string> loaded;
    for (const ItemConfigData& item : items) loaded.push_back(item.id);
    EXPECT_THAT(loaded, ElementsAre("hat", "cane"));
    EXPECT_EQ(Logged("Skipped item: {oops"), 1);
    EXPECT_EQ(database->LoadSharedState<LevelStateData>()->size(), 1u);
    EXPECT_EQ(Logged("An unreadable row has been kept"), 1);
}

TEST_F(GameDatabase, NeverLogsTheLoginToken) {
    options.debugQueries = true;
    Boot();
    database->SaveSyncInfo("token", "s3cret");
    EXPECT_EQ(database->LoadSyncInfo("token"), "s3cret");
    EXPECT_EQ(Logged("Loaded sync info"), 1);
    EXPECT_EQ(Logged("s3cret"), 0);
}

TEST_F(GameDatabase, ToolsEditTheSeedInTheEditorAlone) {
    EXPECT_ANY_THROW(database->DeleteAllConfigs("item_config"));

    settings.platform = engine::Platform::Editor;
    Boot();
    GameDB tools;
    // This second database works on the seed, so the live file keeps its hat until the next start.
    tools.InitLocalDB();
    EXPECT_TRUE(tools.DeleteConfig("item_config", "hat"));
    // A start takes over the seed's rows for a higher version; without this step the deletion
    // would not reach the live file.
    tools.IncrementLocalDBVersion();
    EXPECT_THAT(ItemIds(), ElementsAre("hat"));

    database->InitDB();
    EXPECT_THAT(ItemIds(), IsEmpty());
}

}  // namespace

}  // namespace glitzway::data

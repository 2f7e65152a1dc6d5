/*
 * Builds the seed database from small YAML sources and checks its rows, its version and the
 * problems that the build reports. A test puts files into its content folder and calls Run; then
 * it either queries the built database through Sql or compares the problem lines, which begin with
 * the file and the line number. Files stay in the folder for the whole test, so a later Put under
 * the same name replaces that file and the others still take part in the next run.
 */
#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/database/build_database.h"
#include "content/database/tables/all_tables.h"
#include "data/database/connection.h"

namespace glitzway::content {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;

class SeedStep : public tests::ContentFolder {
protected:
    // Uses a new Build on the same folders each time, so problems don't carry over from one run to
    // the next, while the package and the record do. An empty result means that the sources were
    // accepted.
    std::vector<std::string> Run() const {
        Build build = NewBuild();
        BuildDatabase(build, AllTables());
        build.Finish();
        return Problems(build);
    }

    // Opens the database afresh for each query, so it reads what the latest run wrote; a run must
    // have built it first.
    std::vector<std::string> Sql(const std::string& statement) const {
        return data::Connection(package() / "files/DB/game.db", data::Connection::Access::Read).QueryColumn(statement);
    }

    // Runs the build itself, and expects no problems, so that the version belongs to the sources
    // as they stand now.
    int BuiltVersion() const {
        EXPECT_THAT(Run(), IsEmpty());
        return std::stoi(Sql("SELECT db_version_version FROM db_version").at(0));
    }
};

TEST_F(SeedStep, GathersATablesRowsFromItsFilesInOrder) {
    Put("database/text_config/b.yaml", "- {id: last, key: k, value: Hi, lang: en}");
    // Written second but read first, as files go by name. The repeat count $n is 2, so $i runs
    // over 0 and 1 and gives row0 and row1 ahead of b.yaml's row.
    Put("database/text_config/a.yaml", "params: {n: 2}\nrows: [{repeat: $n, id: row$i}]");
    EXPECT_THAT(Run(), IsEmpty());
    EXPECT_THAT(Sql("SELECT text_config_id FROM text_config ORDER BY rowid"), ElementsAre("row0", "row1", "last"));
    EXPECT_EQ(Sql("SELECT text_config_data FROM text_config ORDER BY rowid").at(2),
              R"({"id":"last","key":"k","value":"Hi","lang":"en"})");
}

TEST_F(SeedStep, GivesANewPlayerTheStatesItNamesAndLeavesTheOthersBlank) {
    Put("database/state.yaml", "- {id: currencyState, data: {currencies: [{type: Currency, key: SOFT, value: 0}]}}");
    EXPECT_THAT(Run(), IsEmpty());
    // The type is written by name in the source and stored as its number, here 0.
    EXPECT_THAT(Sql("SELECT state_data FROM state WHERE state_id = 'currencyState'"),
                ElementsAre(R"({"currencies":[{"type":0,"key":"SOFT","value":0}]})"));
    // One empty text, not an empty result: the row of a state that the sources don't name must
    // still be there.
    EXPECT_THAT(Sql("SELECT state_data FROM state WHERE state_id = 'inventoryState'"), ElementsAre(""));

    const std::pair<std::string, std::string> mistakes[] = {
        {"- {id: currencyState, data: {coins: 3}}", "1: CurrencyStateData has no field 'coins'"},
        {"- {id: inventoryState, data: {}}", "1: no record type is registered for the state 'inventoryState'"},
        {"- {data: {}}", "1: a state row is"},
        {"- {id: currencyState, data: {}}\n- {id: currencyState, data: {}}", "2: that state is given twice"},
    };
    for (const auto& [rows, message] : mistakes) {
        Put("database/state.yaml", rows);
        EXPECT_THAT(Run(), ElementsAre(StartsWith("database/state.yaml:" + message)));
    }
}

TEST_F(SeedStep, TheVersionRisesExactlyWhenTheRowsChange) {
    Put("database/text_config.yaml", "- {id: a, value: one}");
    const int first = BuiltVersion();
    Put("database/text_config.yaml", "# Only a comment is new.\n- {id: a, value: one}");
    // The record is kept between builds, and the added comment changes the file's bytes and moves
    // the row down a line, yet neither may raise the version.
    EXPECT_EQ(BuiltVersion(), first);
    Put("database/text_config.yaml", "- {id: a, value: two}");
    EXPECT_GT(BuiltVersion(), first);
}

TEST_F(SeedStep, NamesTheFileAndLineOfEachMistake) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"- id: b\n  colour: red", "3: ItemConfigData has no field 'colour'"},
        {"- id: b\n  itemType: Hat", "3: expected one of Item, Currency"},
        {"- id: a", "2: the id 'a' is taken by item_config.yaml:1"},
        {"- name: Nameless", "2: the row has no id"},
        {"- id: b\n  iapConfigId: gone", "3: there is no iap_config row 'gone'"},
        {"- id: b\n  assets: [{assetType: Prefab, value: No/Such}]", "3: there is no template 'No/Such'"},
        {"- id: b\n  properties: [{id: on, type: Bool, value: 'True'}]", "3: property 'on' is no Bool"},
        {"- {id: b, costs: [{key: SOFT, value: 1}, {key: SOFT, value: 2}]}", "2: the price names 'SOFT' twice"},
    };
    for (const auto& [rows, message] : mistakes) {
        Put("database/item_config.yaml", "- id: a\n" + rows);
        EXPECT_THAT(Run(), ElementsAre(StartsWith("database/item_config.yaml:" + message)));
    }
    // The last mistake is still in item_config.yaml, yet the file with the unknown table name must
    // be the only problem reported.
    Put("database/itme_config.yaml", "- id: a");
    EXPECT_THAT(Run(), ElementsAre(StartsWith("database/itme_config.yaml:1: no record type")));
}

TEST_F(SeedStep, AnUpgradeChainHasAFirstLevelAndAStarInTheShopForEachLevelAboveIt) {
    // Makes the items m0 to m6, one more than a chain may hold, so that the list of seven fails
    // for its length and not for a missing item.
    Put("database/item_config.yaml", "- {repeat: 7, id: m$i}");
    const std::string unserved = "database/item_group_config.yaml:1: an upgrade chain needs 1 to 6 items";
    struct Case {
        std::string_view items;
        bool served;
    };
    for (const auto& [items, served] : {Case{"[m0]", true},
                                        {"[m0, m1, m2, m3, m4, m5]", true},
                                        {"[m0, m1, m2, m3, m4, m5, m6]", false},
                                        {"[]", false}}) {
        // The doubled braces are fmt's way of writing a single one; only the items are filled in.
        Put("database/item_group_config.yaml", fmt::format("- {{id: magnet, type: Upgrades, items: {}}}", items));
        if (served) {
            EXPECT_THAT(Run(), IsEmpty()) << items;
        } else {
            EXPECT_THAT(Run(), ElementsAre(StartsWith(unserved))) << items;
        }
    }
}

TEST_F(SeedStep, ALevelNeedsStartsAndNormalSegmentsOfEachOfItsZonesAtEverySpeedItReaches) {
    Put("templates/TrackTiles/Planks.yaml", "{}");
    Put("database/scenery_set_config.yaml", "- {id: Beach, zone: PROMENADE, floor: Planks, tiles: 1, props: []}");
    // Each a tile long, with nothing on it.
    const auto segments = [this](std::string_view late) {
        // Fixes the zone to PROMENADE for every segment, so that a level in another zone finds
        // nothing to run on.
        constexpr std::string_view kRow =
            "- {{id: {}, type: {}, speed: {}, zone: PROMENADE, scenery: [Beach], lanes: ['...', '...', '...']}}\n";
        // Only the START segments leave room for a gap: Early covers speeds 0 to 8 and Late covers
        // the range passed in, while the NORMAL and SPIKE ones cover 0 to 99.
        Put("database/track_segment_config.yaml",
            fmt::format(kRow, "Early", "START", "[0, 8]") + fmt::format(kRow, "Late", "START", late) +
                fmt::format(kRow, "Plain", "NORMAL", "[0, 99]") + fmt::format(kRow, "Spike", "SPIKE", "[0, 99]"));
    };
    const auto level = [this](std::string_view zones) {
        Put("database/level_config.yaml",
            fmt::format("- {{id: 1, speedRange: {{min: 6, max: 9}}, startingZone: PROMENADE, availableZones: {}, "
                        "objective: {{oneStarAmount: 1, twoStarAmount: 2, threeStarAmount: 3}}}}",
                        zones));
    };
    // The level runs from speed 6 to 9. Early reaches 8 and Late begins at 7.5, so the two overlap
    // and every speed on the way has a start.
    segments("[7.5, 99]");
    level("[PROMENADE]");
    EXPECT_THAT(Run(), IsEmpty());

    const std::string start = "database/level_config.yaml:1: the PROMENADE zone has no START segment";
    // Now nothing covers the speeds between 8 and 8.5, which the level passes through, although
    // both of its ends are still covered.
    segments("[8.5, 99]");
    EXPECT_THAT(Run(), ElementsAre(StartsWith(start)));
    // Closes the gap again, so that the next run reports the missing zone alone.
    segments("[7.5, 99]");
    level("[STREET]");
    EXPECT_THAT(Run(), ElementsAre(StartsWith("database/level_config.yaml:1: the STREET zone has no START"),
                                   StartsWith("database/level_config.yaml:1: the STREET zone has no NORMAL")));
}

TEST_F(SeedStep, ALevelNeitherPlacesNorAsksForAPowerUpBeforeTheLevelThatUnlocksIt) {
    Put("templates/TrackTiles/Planks.yaml", "{}");
    Put("database/scenery_set_config.yaml", "- {id: Street, floor: Planks, tiles: 1, props: []}");
    Put("database/track_segment_config.yaml",
        "- {id: Start, type: START, speed: [0, 99], scenery: [Street], lanes: ['...', '...', '...']}\n"
        "- {id: Plain, type: NORMAL, speed: [0, 99], scenery: [Street], lanes: ['...', '...', '...']}");
    // The item, its unlock template and the segments have to be complete, since each case below
    // lists the exact problems and a missing piece would add its own.
    Put("database/item_config.yaml", "- {id: shoes.0, category: BOUNCY_SHOES}");
    Put("templates/UnlockPrefabs/shoes_Unlock.yaml", "{}");
    // The shoes are unlocked by a star on the third level.
    Put("database/item_group_config.yaml",
        "- {id: shoes, name: Shoes, type: Upgrades, category: BOUNCY_SHOES, items: [shoes.0], "
        "properties: [{id: requirement, type: Int, value: '3'}, {id: icon, type: String, value: BouncyShoes}]}");
    const auto level = [this](int id, std::string_view chances, std::string_view powerup) {
        Put("database/level_config.yaml",
            fmt::format(
                "- {{id: {}, speedRange: {{min: 6, max: 9}}, powerupChances: {}, objective: {{type: USE_POWERUP, "
                "powerupType: {}, oneStarAmount: 1, twoStarAmount: 2, threeStarAmount: 3}}}}",
                id, chances, powerup));
    };
    const std::string_view placed =
        "database/level_config.yaml:1: the track may place POW_Shoes only after map level 3";
    const std::string_view named =
        "database/level_config.yaml:1: the objective may name the SHOES only after map level 3";
    struct Case {
        int id;
        std::string_view chances, powerup;
        std::vector<std::string_view> problems;
    };
    // The requirement is 3, so level 3 itself is still too early and level 4 is the first that may
    // use the shoes. The cases tell placing from naming: in the second a weight of 0 keeps the
    // shoes off the track, which leaves only the objective to report. The track, the objective and
    // the item's category each call the shoes by a different name.
    const Case cases[] = {
        {3, "[{name: POW_Shoes, weight: 100}]", "MAGNET", {placed}},
        {3, "[{name: POW_Shoes, weight: 0}, {name: POW_Candy}]", "SHOES", {named}},
        // No chances at all let every power-up onto the track.
        {2, "[]", "BUBBLE", {placed}},
        {4, "[{name: POW_Shoes, weight: 400}]", "SHOES", {}},
    };
    for (const auto& [id, chances, powerup, problems] : cases) {
        level(id, chances, powerup);
        // Built at run time because the number of problems differs by case; an empty list demands
        // a run without problems.
        std::vector<testing::Matcher<const std::string&>> expected;
        for (std::string_view problem : problems) expected.push_back(StartsWith(std::string(problem)));
        EXPECT_THAT(Run(), ElementsAreArray(expected)) << id << " " << chances;
    }
}

}  // namespace

}  // namespace glitzway::content

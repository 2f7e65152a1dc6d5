/*
 * Seeds configuration rows into a test database, boots the game on them and reads the values back
 * through the injected models. Rows go in before Boot() and models are fetched after it, so each
 * expectation covers the whole way from stored row to typed getter.
 */
#include <gmock/gmock.h>

#include "runner/config/map_config_model.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"
#include "support/database_test.h"

namespace glitzway::screens {
namespace {

using testing::ElementsAre;
using testing::Pair;
using MetaConfig = tests::DatabaseTest;

TEST_F(MetaConfig, TheFirstRowAnswersAndAPlaceWithoutALevelHasNone) {
    // Level 2 is named twice and the first entry wins, so GetLevelName(2) gives "B". Level 3 has
    // no entry and gives nullopt, not an empty name.
    seed.Add(runner::MapConfigData{.id = "main",
                                   .gateAfterEveryXLevels = 10,
                                   .levelStringNames = {{1, "A"}, {2, "B"}, {2, "C"}},
                                   .fameLevels = {0, 100}});
    seed.Add(runner::MapConfigData{.id = "spare", .gateAfterEveryXLevels = 4});
    seed.Add(TitleConfigData{.id = "main", .titles = {"Nobody", "Extra"}, .descriptions = {"", "Seen once"}});
    // Added after "main", so a model that took the last row would answer "Wrong" here and 4 for
    // the gate.
    seed.Add(TitleConfigData{.id = "spare", .titles = {"Wrong"}});
    Boot();

    auto map = Get<runner::MapConfigModel>();
    EXPECT_EQ(map->GetDefaultId(), "main");
    EXPECT_EQ(map->gateAfterEveryXLevels(), 10);
    EXPECT_EQ(map->GetLevelName(2), "B");
    EXPECT_EQ(map->GetLevelName(3), std::nullopt);

    auto titles = Get<TitleConfigModel>();
    EXPECT_EQ(titles->GetDefaultId(), "main");
    struct Case {
        int level;
        std::string title, description;
    };
    // The level is a zero-based index into both lists: 1 gives "Extra" and "Seen once". Level 2 is
    // one past the end and -1 lies before the start, and both must give empty strings instead of
    // failing.
    for (const auto& [level, title, description] :
         {Case{1, "Extra", "Seen once"}, {0, "Nobody", ""}, {2, "", ""}, {-1, "", ""}}) {
        EXPECT_EQ(titles->GetTitle(level), title) << level;
        EXPECT_EQ(titles->GetDescription(level), description) << level;
    }
}

TEST_F(MetaConfig, FansAndTipsAreObjectsKeyedByName) {
    // The tips are seeded with FAIL first, yet both the stored JSON and the model list COMMON
    // first, because they are ordered by key and not by insertion.
    seed.Add(FanBonusConfigData{.id = "fans",
                                .usernames = {{"Hipster", {"Ezra"}}},
                                .messages = {{"Stache", {"Hi", "Wow"}}},
                                .globalTips = {{"FAIL", "Again!"}, {"COMMON", "A box"}}});
    Boot();
    EXPECT_THAT(Sql("SELECT fan_bonus_config_data FROM fan_bonus_config"),
                ElementsAre(R"({"id":"fans","usernames":{"Hipster":["Ezra"]},"messages":{"Stache":["Hi","Wow"]},)"
                            R"("globalTips":{"COMMON":"A box","FAIL":"Again!"}})"));
    auto fans = Get<FanBonusConfigModel>();
    EXPECT_THAT(fans->messages().at("Stache"), ElementsAre("Hi", "Wow"));
    EXPECT_THAT(fans->usernames().at("Hipster"), ElementsAre("Ezra"));
    EXPECT_THAT(fans->globalTips(), ElementsAre(Pair("COMMON", "A box"), Pair("FAIL", "Again!")));
}

}  // namespace
}  // namespace glitzway::screens

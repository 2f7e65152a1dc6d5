#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/database/connection.h"
#include "data/database/schema.h"
#include "drive/script.h"
#include "engine/base/files.h"
#include "engine/scene/scenes.h"
#include "monetization/bridge/hub/hub_handlers.h"
#include "support/game_test.h"
#include "support/spoilings.h"

namespace glitzway::tests {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPreferences = "preferences.json";

/// What a player must never lose: the balances, the stars, the highest level and the characters owned.
constexpr std::string_view kGoodSave[] = {
    "SELECT json_extract(value, '$.key') || '=' || json_extract(value, '$.value') FROM state, "
    "json_each(state_data, '$.currencies') WHERE state_id = 'currencyState'",
    "SELECT json_extract(value, '$.value') FROM state, json_each(state_data, '$.progress') WHERE state_id = "
    "'progressState' AND json_extract(value, '$.key') = 'OBJECTIVE_STARS'",
    "SELECT json_extract(state_data, '$.maxLevel') FROM state WHERE state_id = 'progressState'",
    "SELECT json_extract(value, '$.itemConfigId') FROM state, json_each(state_data, '$.items') WHERE state_id = "
    "'inventoryState' AND json_extract(value, '$.itemConfigId') LIKE 'char.%'",
};

std::vector<std::string> Query(const fs::path& data, std::string_view statement) {
    data::Connection saves(data / data::schema::kDatabaseFile, data::Connection::Access::Read);
    return saves.QueryColumn(std::string(statement));
}

/// A player who has won the first three levels. The test run plays it once, into the folder that
/// GLITZWAY_GOOD_SAVES names, for all the tests that copy and spoil it; without one, each program plays its own.
const fs::path& GoodSaves() {
    static TempFolder folder;
    static const fs::path saves = [] {
        if (const char* shared = std::getenv("GLITZWAY_GOOD_SAVES");
            shared && fs::exists(fs::path(shared) / data::schema::kDatabaseFile)) {
            return fs::path(shared);
        }
        std::ostringstream output;
        app::Options options;
        options.engine.dataFolder = folder.path();
        drive::Driver driver(options, output);
        std::istringstream script("campaign 3\nstep 60\n");
        drive::RunScript(driver, script, "good saves");
        driver.Quit();
        return folder.path();
    }();
    return saves;
}

/// Boots the game on the good saves with one thing spoilt, takes it to the map and into a run, and checks that what
/// was saved is still there, apart from what the spoilt thing itself held.
class BadInput : public GameTest {
protected:
    BadInput() {
        fs::copy(GoodSaves(), dataFolder.path(), fs::copy_options::recursive);
        for (std::string_view query : kGoodSave) good.push_back(Query(dataFolder.path(), query));
    }

    void SpoilRow(std::string_view table, std::string_view id, const Spoiling& spoiling) {
        const std::string idColumn = table == "state" ? "state_id" : fmt::format("{}_id", table);
        const std::string dataColumn = table == "state" ? "state_data" : fmt::format("{}_data", table);
        data::Connection saves(dataFolder.path() / data::schema::kDatabaseFile, data::Connection::Access::Write);
        const std::vector<std::string> rows =
            saves.QueryColumn(fmt::format("SELECT {} FROM {} WHERE {} = ?", dataColumn, table, idColumn), {id});
        ASSERT_EQ(rows.size(), 1u) << table << " " << id;
        saves.Execute(fmt::format("UPDATE {} SET {} = ? WHERE {} = ?", table, dataColumn, idColumn),
                      {spoiling.spoil(rows[0]), id});
    }

    void SpoilPreferences(const Spoiling& spoiling) {
        const fs::path file = dataFolder.path() / kPreferences;
        engine::WriteFileAtomically(file, spoiling.spoil(engine::ReadFile(file).value()));
    }

    /// `spared` names the queries of kGoodSave whose answers the spoilt input itself held.
    void ExpectThePlayerCarriesOn(const std::vector<int>& spared = {}, bool intoARun = true) {
        try {
            CarryOn(spared, intoARun);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
    }

    void CarryOn(const std::vector<int>& spared, bool intoARun) {
        Play("campaign 0\nstep 60");
        EXPECT_EQ(engine::Scenes::activeName(), "Map");
        // A spoilt row of progress may still stand, unread, until the game saves its own.
        const std::vector<std::string> reached =
            Query(dataFolder.path(),
                  "SELECT json_extract(state_data, '$.maxLevel') FROM state WHERE state_id = 'progressState' AND "
                  "json_valid(state_data)");
        const long long highest = reached.empty() ? 0 : std::atoll(reached[0].c_str());
        const int next = static_cast<int>(std::clamp(highest, 0LL, 99LL)) + 1;
        if (intoARun) Play(fmt::format("campaign {}", std::max(next, 4)));
        driver().Quit();
        for (int query = 0; query < std::ssize(kGoodSave); ++query) {
            if (std::ranges::find(spared, query) != spared.end()) continue;
            const std::vector<std::string> now = Query(dataFolder.path(), kGoodSave[query]);
            if (query == 0 || query == 3) {
                // Balances and characters may grow by the run: each good entry is still there, with no less.
                for (const std::string& entry : good[query]) {
                    const std::string key = entry.substr(0, entry.find('='));
                    const auto found = std::ranges::find_if(
                        now, [&](const std::string& n) { return n.substr(0, n.find('=')) == key; });
                    ASSERT_NE(found, now.end()) << entry;
                    if (query == 0) {
                        EXPECT_GE(std::stoll(found->substr(key.size() + 1)), std::stoll(entry.substr(key.size() + 1)));
                    }
                }
            } else {
                ASSERT_EQ(now.size(), 1u) << kGoodSave[query];
                EXPECT_GE(std::stoll(now[0]), std::stoll(good[query].at(0))) << kGoodSave[query];
            }
        }
        if (std::ranges::find(spared, 0) != spared.end()) return;
        for (const std::string& balance : Query(dataFolder.path(), kGoodSave[0])) {
            EXPECT_GE(std::stoll(balance.substr(balance.find('=') + 1)), 0) << balance;
        }
    }

    std::vector<std::vector<std::string>> good;
};

/// Each way of spoiling is a test of its own, so that the cases, each of which boots the game and plays a level,
/// run side by side.
class Spoilt : public BadInput, public ::testing::WithParamInterface<std::size_t> {
protected:
    const Spoiling& spoiling() const { return Spoilings()[GetParam()]; }
};

std::string SpoilingName(std::size_t index) {
    std::string name(Spoilings()[index].name);
    std::ranges::replace(name, ' ', '_');
    return name;
}

auto EverySpoiling() {
    return ::testing::Range<std::size_t>(0, Spoilings().size());
}

using SpoiltPreferences = Spoilt;

TEST_P(SpoiltPreferences, LeaveTheSavesAsTheyWere) {
    SpoilPreferences(spoiling());
    ExpectThePlayerCarriesOn();
}

INSTANTIATE_TEST_SUITE_P(Each, SpoiltPreferences, EverySpoiling(),
                         [](const auto& info) { return SpoilingName(info.param); });

/// A saved row, and the queries of kGoodSave whose answers it holds itself.
struct SavedRow {
    std::string_view id;
    std::vector<int> held;
};

void PrintTo(const SavedRow& row, std::ostream* out) {
    *out << row.id;
}

class BadRow : public BadInput, public ::testing::WithParamInterface<std::tuple<SavedRow, std::size_t>> {};

TEST_P(BadRow, LosesNoOtherRow) {
    const auto& [row, spoiling] = GetParam();
    SpoilRow("state", row.id, Spoilings()[spoiling]);
    ExpectThePlayerCarriesOn(row.held);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, BadRow,
    ::testing::Combine(::testing::Values(SavedRow{"currencyState", {0}}, SavedRow{"progressState", {1, 2}},
                                         SavedRow{"inventoryState", {3}}, SavedRow{"playerState", {}},
                                         SavedRow{"rewardState", {}}, SavedRow{"matchState", {}}),
                       EverySpoiling()),
    [](const auto& info) {
        return fmt::format("{}_{}", std::get<0>(info.param).id, SpoilingName(std::get<1>(info.param)));
    });

// The game's parameters and levels come from the server as rows of the same database.
using SpoiltParameters = Spoilt;

TEST_P(SpoiltParameters, StillPlay) {
    const std::vector<std::string> parameters =
        Query(dataFolder.path(), "SELECT general_parameter_config_id FROM general_parameter_config");
    ASSERT_FALSE(parameters.empty());
    for (const std::string& id : parameters) SpoilRow("general_parameter_config", id, spoiling());
    ExpectThePlayerCarriesOn();
}

INSTANTIATE_TEST_SUITE_P(Each, SpoiltParameters, EverySpoiling(),
                         [](const auto& info) { return SpoilingName(info.param); });

// One unreadable level costs that level alone: the map, the saves and the other levels' runs stay.
using ASpoiltLevel = Spoilt;

TEST_P(ASpoiltLevel, LosesNothingSaved) {
    SpoilRow("level_config", "9", spoiling());
    ExpectThePlayerCarriesOn();
}

INSTANTIATE_TEST_SUITE_P(Each, ASpoiltLevel, EverySpoiling(),
                         [](const auto& info) { return SpoilingName(info.param); });

// The levels and the items are the game's own configuration, which the game shipped with, and which a damaged
// file cannot take away: the game plays on with the shipped rows, and has nothing to tell the player.
struct SpoiltConfiguration {
    std::string_view name;
    std::function<void(data::Connection&)> spoil;
};

void PrintTo(const SpoiltConfiguration& spoilt, std::ostream* out) {
    *out << spoilt.name;
}

void SetEveryNumber(data::Connection& saves, std::string_view number) {
    for (const data::Connection::Row& row : saves.Query("SELECT level_config_id, level_config_data FROM level_config"))
        saves.Execute("UPDATE level_config SET level_config_data = ? WHERE level_config_id = ?",
                      {WithEveryNumberAs(row[1], number), row[0]});
}

class BadConfiguration : public BadInput, public ::testing::WithParamInterface<SpoiltConfiguration> {};

TEST_P(BadConfiguration, IsTakenFromTheShippedDatabaseAndTheGamePlaysOn) {
    {
        data::Connection saves(dataFolder.path() / data::schema::kDatabaseFile, data::Connection::Access::Write);
        GetParam().spoil(saves);
    }
    Play("campaign 0\nstep 60");
    EXPECT_EQ(Play("texts").find("Your save"), std::string::npos);
    ExpectThePlayerCarriesOn();
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("cannot be mended")));
}

INSTANTIATE_TEST_SUITE_P(
    Each, BadConfiguration,
    ::testing::Values(SpoiltConfiguration{"every_level_number_the_least_int",
                                          [](data::Connection& saves) { SetEveryNumber(saves, "-2147483648"); }},
                      SpoiltConfiguration{"every_level_number_the_least_double",
                                          [](data::Connection& saves) { SetEveryNumber(saves, "-1e308"); }},
                      SpoiltConfiguration{"levels_and_items_deleted",
                                          [](data::Connection& saves) {
                                              saves.Execute("DELETE FROM level_config");
                                              saves.Execute("DELETE FROM item_config");
                                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same damage in the database that the game shipped with, which cannot mend the player's then: the player is told
// to install the game again at every start, and a level with nothing to run takes them back to the map, told again.
class DamagedGame : public BadInput, public ::testing::WithParamInterface<SpoiltConfiguration> {
protected:
    /// The package as built, but with files of its own, in which the shipped database has been spoilt.
    void SpoilTheShippedDatabase() {
        for (const fs::directory_entry& entry : fs::directory_iterator(options.engine.packageFolder)) {
            const fs::path own = _package.path() / entry.path().filename();
            if (entry.path().filename() == "files") {
                fs::copy(entry.path(), own, fs::copy_options::recursive);
            } else {
                fs::create_symlink(entry.path(), own);
            }
        }
        options.engine.packageFolder = _package.path();
        data::Connection shipped(_package.path() / "files" / data::schema::kDatabaseFile,
                                 data::Connection::Access::Write);
        GetParam().spoil(shipped);
    }

private:
    TempFolder _package;
};

TEST_P(DamagedGame, ThatNeitherDatabaseCanMendIsToldAtEveryStart) {
    SpoilTheShippedDatabase();
    {
        data::Connection saves(dataFolder.path() / data::schema::kDatabaseFile, data::Connection::Access::Write);
        GetParam().spoil(saves);
    }
    const std::string notice = "Install the game again to mend it";
    // The house advert of a returning player may cover the notice.
    const auto closeTheNotice = [this] {
        if (Play("texts").find("Keep playing") != std::string::npos) Play("tap Keep playing\nstep 60");
        Play("tap OK\nstep 60");
    };
    Play("wait-scene Map\nwait-text " + notice);
    closeTheNotice();
    // The run cannot start: the loading screen goes back to the map, which tells of it again once it shows.
    Play("tap Level4\nwait-text Play\nstep 40\ntap Play\nstep 120\nwait-scene Map\nwait-text " + notice);
    closeTheNotice();
    Play("restart\nwait-scene Map\nwait-text " + notice);
    EXPECT_THAT(Log(), testing::HasSubstr("cannot be mended"));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedGame,
                         ::testing::Values(SpoiltConfiguration{"levels_emptied",
                                                               [](data::Connection& database) {
                                                                   database.Execute("DELETE FROM level_config");
                                                               }},
                                           SpoiltConfiguration{"items_dropped",
                                                               [](data::Connection& database) {
                                                                   database.Execute("DROP TABLE item_config");
                                                               }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The publishing SDK calls back with a handler's name and one text, which may come in any shape.
TEST_F(BadInput, SpoiltCallbacksOfThePublishingKitRaiseNothing) {
    const std::string messages[] = {
        R"({"location":"interstitial","attributes":5,"keysChanged":"a;b","productId":"coins.small","result":true,)"
        R"("error":"declined","currency":"SOFT","amount":100,"consent":1})",
        "a;true;b;False;c;maybe", "12", ""};
    Play("campaign 0");
    auto& hub = *monetization::OvraEventSystem::Instance();
    int sent = 0;
    for (const auto& [name, handler] : monetization::HubHandlers::All()) {
        // Those that close or leave the game are the engine's own doing, not the game's.
        const bool leaves = std::ranges::any_of(
            std::initializer_list<std::string_view>{"Stop", "Pause", "Background", "Destroy", "BlockTouches"},
            [&](std::string_view word) { return name.find(word) != std::string_view::npos; });
        if (leaves && !name.starts_with("Unblock")) continue;
        for (const std::string& message : messages) {
            for (const Spoiling& spoiling : Spoilings()) {
                SCOPED_TRACE(fmt::format("{} {} {}", name, spoiling.name, message));
                EXPECT_NO_THROW(hub.Receive(name, spoiling.spoil(message)));
                ++sent;
            }
        }
        EXPECT_NO_THROW(Play("step 10"));
    }
    EXPECT_GT(sent, 100);
    ExpectThePlayerCarriesOn();
}

}  // namespace
}  // namespace glitzway::tests

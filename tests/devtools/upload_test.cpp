/*
 * Follows configuration rows from an upload in one game, through the server, to the download in
 * another. The first test starts a server process and runs two games against it in turn: an editor
 * build uploads a package with one changed value, then a player's game with the usual package
 * picks that value up at a player switch. The second test calls GameServer directly to see which
 * table names and rows it accepts and how it hands them back. The helpers count rows in the seed
 * database and lines in the log, so the expected number of requests comes from the data and not
 * from a fixed figure.
 */
#include <filesystem>
#include <sstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/parameters/general_parameter_config_model.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/input/screen.h"
#include "engine/net/web.h"
#include "engine/scene/scenes.h"
#include "server/connection/player_identity.h"
#include "server/sync/model_sync_service.h"
#include "standin/server/game_server.h"
#include "support/fetch.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace glitzway::tests {
namespace {

// Names the row that the upload changes and that the second game reads before and after its
// switch.
constexpr std::string_view kParameter = "interstitialsAfterLevel";
/// What the uploader sends; the texts, bindings, events and achievements stay behind.
constexpr std::string_view kUploaded[] = {"fan_bonus_config",
                                          "interaction_config",
                                          "level_config",
                                          "scenery_set_config",
                                          "track_segment_config",
                                          "item_config",
                                          "general_parameter_config",
                                          "category_config",
                                          "rank_config",
                                          "game_config",
                                          "core_game_config",
                                          "map_config",
                                          "player_controller_config",
                                          "iap_config",
                                          "item_group_config",
                                          "reward_config",
                                          "reward_item_config",
                                          "collectible_config",
                                          "title_config"};

// Counts matches that do not overlap, as each search resumes after the previous match: "aa" occurs
// twice in "aaaa". The part must not be empty, because the search would then never move forward.
int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

int RowsToUpload(const std::filesystem::path& seed) {
    SQLite::Database database(seed);
    int rows = 0;
    for (std::string_view table : kUploaded) {
        // SQLite cannot bind a table name as a parameter, so it is written into the text of the
        // query; the names come from the constant list above. A table missing from the seed makes
        // this throw, which fails the test instead of lowering the count.
        rows += database.execAndGet(fmt::format("SELECT count(*) FROM {}", table)).getInt();
    }
    return rows;
}

/// A copy of the package whose seed has the parameter changed, as a designer would before an upload.
void CopyThePackageWith(const std::filesystem::path& copy, int value) {
    std::filesystem::copy(engine::ExecutableFolder() / "package", copy, std::filesystem::copy_options::recursive);
    // Opened for writing but without the flag that creates a file, so a wrong path throws instead
    // of leaving an empty database behind.
    SQLite::Database seed(copy / "files" / "DB" / "game.db", SQLite::OPEN_READWRITE);
    SQLite::Statement update(seed,
                             "UPDATE general_parameter_config SET general_parameter_config_data = "
                             "json_set(general_parameter_config_data, '$.value', ?) "
                             "WHERE general_parameter_config_id = ?");
    // Bound as text, so json_set stores the value as a JSON string, "9" and not 9.
    update.bind(1, std::to_string(value));
    update.bind(2, std::string(kParameter));
    // Exactly one row must change; zero would mean that the parameter's id was not found.
    // ASSERT_EQ leaves just this helper, and the calling test goes on.
    ASSERT_EQ(update.exec(), 1);
}

TEST(ConfigurationUpload, ReachesAnotherDeviceAtItsNextPlayerSwitch) {
    TempFolder serverFolder;
    const ServerProcess server(serverFolder.path(), {.allowed = true});
    TempFolder package;
    // The value 9 has to differ from the 5 in the usual package, or the last check of this test
    // would prove nothing.
    CopyThePackageWith(package.path() / "package", 9);
    std::ostringstream output;

    {
        // The first game and its data folder live in this block, so both are gone before the
        // second game starts.
        TempFolder folder;
        drive::Driver uploader({.engine = {.packageFolder = package.path() / "package",
                                           .dataFolder = folder.path(),
                                           .platform = engine::Platform::Editor,
                                           .development = true},
                                .server = server.url,
                                .scene = "Upload"},
                               output);
        uploader.WaitUntil([] { return engine::Scenes::activeName() == "Upload"; }, "the upload scene");
        uploader.Step(30);
        for (int press = 0; press < 2; ++press) {
            uploader.Tap(engine::Screen::size() * 0.5f);
            // Waiting inside the loop puts the second press after the first round of uploads has
            // finished, so it tests a repeat and not two rounds at once.
            uploader.WaitForTheServer("the uploads");
        }
        // The game is closed before its log is read. If the log is absent, the text is empty and
        // the counts below fail.
        uploader.Quit();
        const std::string log = engine::ReadFile(folder.path() / "glitzway.log").value_or("");
        // Each row once, however often the button is pressed; a request that timed out on a busy machine is sent
        // again, and says so.
        const int rows = RowsToUpload(package.path() / "package" / "files" / "DB" / "game.db");
        const int retries = Occurrences(log, "Request [UploadConfig] failed");
        // Retries are taken off because each one writes another request line: with 100 rows and 2
        // timeouts the log holds 102 requests, and 102 - 2 = 100.
        EXPECT_EQ(Occurrences(log, "SERVER REQUEST: UploadConfigDataRequest") - retries, rows);
        // Successful answers need no such correction, as a timed-out request gives none. The
        // spelling has to match the log letter for letter.
        EXPECT_EQ(Occurrences(log, "HandleUploadConfigRepsonse (result=Ok)"), rows);
        // From the seed that ships, not from this device's copy of it.
        EXPECT_THAT(
            log, testing::HasSubstr("URI=file:" + (package.path() / "package" / "files" / "DB" / "game.db").string()));
        // The address uses the game's own table names, so iap_config goes out as IAP and
        // track_segment_config as TrackSegment.
        EXPECT_THAT(log, testing::HasSubstr("Url=" + server.url + "admin/gamedata/IAP"));
        EXPECT_THAT(log, testing::HasSubstr("Url=" + server.url + "admin/gamedata/TrackSegment"));
    }

    TempFolder folder;
    // This game gets no package folder of its own, so it starts from the unchanged seed and an
    // empty data folder.
    drive::Driver player({.engine = {.dataFolder = folder.path()}, .server = server.url}, output);
    player.WaitUntil([] { return engine::Scenes::activeName() == "Map"; }, "the map");
    const auto parameters = Fetch<data::GeneralParameterConfigModel>();
    EXPECT_EQ(parameters->GetInt(kParameter, 0), 5);
    const auto sync = Fetch<server::ModelSyncService>();
    // The switch alone must bring the new value: the program is not started again, and the same
    // model object answers 5 before it and 9 after it.
    sync->SwitchUserAndRestartFlow("0");
    player.WaitUntil([&] { return sync->syncState() == server::SyncLoopState::Connected; }, "the download");
    EXPECT_EQ(parameters->GetInt(kParameter, 0), 9);
    player.Quit();
}

TEST(ConfigurationUpload, TheServerKeepsRowsUnderTheGamesOwnTableNamesAndRefusesOddOnes) {
    TempFolder folder;
    // Uses a fixed clock, so nothing here depends on the day the test runs.
    standin::GameServer server(folder.path(), [] { return engine::DateTime(2030, 1, 1); }, {.allowUploads = true});
    auto post = [&](std::string table, std::string body) {
        return server.Answer({.url = "http://host/admin/gamedata/" + table, .body = body}).status;
    };
    struct Case {
        std::string table, body;
        int status;
    };
    // Two good rows, then the refusals in turn: a name with an underscore, a name with an escaped
    // slash, a row without an id, and two rows in one request. The last body carries 1 << 20 =
    // 1048576 characters of padding, which is too large and gives 413 instead of 400.
    for (const Case& c : {Case{"TrackSegment", R"([{"data":"e30=","id":"City_Start"}])", 200},
                          {"IAP", R"([{"id":"NoAds","name":"No Ads"}])", 200},
                          {"Track_Segment", R"([{"id":"x"}])", 400},
                          {"..%2Fstate", R"([{"id":"x"}])", 400},
                          {"Item", R"([{"name":"no id"}])", 400},
                          {"Item", R"([{"id":"a"},{"id":"b"}])", 400},
                          {"Item", R"([{"id":"big","pad":")" + std::string(1 << 20, 'x') + R"("}])", 413}}) {
        EXPECT_EQ(post(c.table, c.body), c.status) << c.table << " " << c.body;
    }
    // The download below needs a token, which a login hands out.
    const std::string token =
        engine::ParseJson(server.Answer({.url = "http://host/players/login?playerId=0", .body = " "}).body)["token"]
            .get<std::string>();
    const engine::Json download = engine::ParseJson(
        server.Answer({.url = "http://host/players/1?lastConfigUpdate=0", .headers = {{"token", token}}}).body);
    // The download holds the two accepted rows and nothing from the refused requests, now under
    // the names of the database tables. Because it is compared as text, the order of tables and
    // fields counts too.
    EXPECT_EQ(
        engine::JsonText(download["gameData"]),
        R"({"track_segment_config":[{"data":"e30=","id":"City_Start"}],"iap_config":[{"id":"NoAds","name":"No Ads"}]})");
}

}  // namespace
}  // namespace glitzway::tests

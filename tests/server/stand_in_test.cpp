#include <cmath>

#include <nlohmann/json.hpp>

#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "engine/scene/scenes.h"
#include "server/server_test.h"
#include "standin/server/game_server.h"
#include "support/server_process.h"

namespace glitzway::tests {
namespace {

using ::testing::HasSubstr;

/// How far the game's clock is from the present, which only the server can have told it: the driver's device clock
/// starts at a fixed date, years away. The clock moves with the game's steps, and so falls behind the present as
/// slowly as a busy machine steps: by far less than an hour.
constexpr double kNearThePresent = 3600;

double SecondsFromThePresent() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const engine::DateTime clock = Fetch<data::ServerTime>()->GetLocalTime().ToUtc();
    return (clock - engine::DateTime::UnixEpoch()).totalSeconds() - sinceEpoch.count();
}

/// Answers the id that the server knows the player by.
std::string SwitchPlayer(drive::Driver& driver, const std::string& playerId) {
    const auto sync = Fetch<server::ModelSyncService>();
    sync->SwitchUserAndRestartFlow(playerId);
    driver.WaitUntil([&] { return sync->syncState() == server::SyncLoopState::Connected; }, "the download");
    driver.WaitForTheServer("the upload");
    return server::StoredPlayerId();
}

TEST(StandInServer, CarriesAPlayerFromOneDeviceToAnother) {
    TempFolder serverFolder;
    const ServerProcess process(serverFolder.path());
    auto onNewDevice = [&](auto play) {
        TempFolder folder;
        std::ostringstream output;
        drive::Driver driver({.engine = {.dataFolder = folder.path()}, .server = process.url}, output);
        driver.WaitUntil([] { return engine::Scenes::activeName() == "Map"; }, "the map");
        play(driver);
        driver.Quit();
    };

    std::string playerId;
    onNewDevice([&](drive::Driver& driver) {
        driver.WaitUntil([] { return std::abs(SecondsFromThePresent()) < kNearThePresent; }, "the server's time");
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency("Tickets", 321);
        Fetch<data::InventoryStateModel>()->IncreaseQuantity("PremiumMysteryBox", 4);
        Fetch<data::LevelStateModel>()->SetLevel({.id = "1", .score = 900, .xpGained = 3});
        Fetch<server::ISyncService>()->ReportMaxProgress(1);
        playerId = SwitchPlayer(driver, "0");
    });
    onNewDevice([&](drive::Driver& driver) {
        const auto currency = Fetch<data::CurrencyStateModel>();
        EXPECT_EQ(SwitchPlayer(driver, playerId), playerId);
        EXPECT_EQ(currency->GetCurrencyAmount("Tickets"), 321);
        EXPECT_EQ(Fetch<data::InventoryStateModel>()->GetQuantity("PremiumMysteryBox"), 4);
        EXPECT_EQ(Fetch<data::LevelStateModel>()->GetLevel("1").xpGained, 3);
        EXPECT_EQ(Fetch<server::ISyncService>()->GetMaxProgress(), 1);
        EXPECT_NEAR(SecondsFromThePresent(), 0, kNearThePresent);
    });
}

TEST(StandInServer, ServesAPlayersRowsOnlyWithTheirTokenAndKeepsNoHalfOfAnUpload) {
    TempFolder folder;
    standin::GameServer server(folder.path(), [] { return engine::DateTime(2030, 1, 1); });
    auto ask = [&](std::string path, std::optional<std::string> body, std::string token = "") {
        return server.Answer({.url = "http://host/" + path, .body = body, .headers = {{"token", token}}});
    };
    auto login = [&] {
        return engine::ParseJson(ask("players/login?playerId=0", " ").body)["token"].get<std::string>();
    };
    const std::string first = login();
    const std::string second = login();

    EXPECT_EQ(ask("players/1", {}).status, 401);
    EXPECT_EQ(ask("players/1", R"({"playerData":{"a":{"n":1}}})", second).status, 401);
    EXPECT_EQ(ask("players/1", R"({"playerData":{"a":{"n":1},"b":2}})", first).status, 400);
    EXPECT_EQ(ask("players/1", "{", first).status, 400);
    EXPECT_THAT(ask("players/1", {}, first).body, AllOf(HasSubstr("createdDate"), Not(HasSubstr("playerData"))));
    EXPECT_THAT(ask("players/login?playerId=3", " ").body, HasSubstr("User not foundPlayer not found"));
    EXPECT_EQ(ask("nothing", {}).status, 404);
    EXPECT_EQ(ask("analytics/scoreReport", "{}").status, 404);
    EXPECT_EQ(ask("analytics/levelReport", "{", first).status, 400);
    EXPECT_EQ(ask("analytics/levelReport", "{}", "nobody's").status, 401);
}

}  // namespace
}  // namespace glitzway::tests

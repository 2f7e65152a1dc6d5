#include <csignal>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "engine/scene/scenes.h"
#include "server/server_test.h"
#include "standin/server/game_server.h"

namespace glitzway::tests {
namespace {

using ::testing::HasSubstr;

/// The program `glitzway-server`, on a free port.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& dataFolder) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = engine::ExecutableFolder() / "glitzway-server";
        const char* arguments[] = {program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str(), nullptr};
        const int failure =
            posix_spawn(&_id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        char greeting[128] = {};
        const bool greeted = read(output[0], greeting, sizeof greeting - 1) > 0;
        close(output[0]);
        if (failure != 0 || !greeted) throw std::runtime_error("cannot start " + program);
        url = engine::Split(engine::Trim(greeting), " ").back();
    }

    ~ServerProcess() {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    std::string url;

private:
    pid_t _id = 0;
};

/// Answers the id that the server knows the player by.
std::string SwitchPlayer(drive::Driver& driver, const std::string& playerId) {
    const auto sync = Fetch<server::ModelSyncService>();
    sync->SwitchUserAndRestartFlow(playerId);
    driver.WaitUntil([&] { return sync->syncState() == server::SyncLoopState::Connected; }, "the download");
    driver.WaitUntil([] { return !engine::Static<engine::Web>().hasSocketTransfers(); }, "the upload");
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

        const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const engine::DateTime clock = Fetch<data::ServerTime>()->GetLocalTime().ToUtc();
        EXPECT_NEAR((clock - engine::DateTime::UnixEpoch()).totalSeconds(), sinceEpoch.count(), 60);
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
}

}  // namespace
}  // namespace glitzway::tests

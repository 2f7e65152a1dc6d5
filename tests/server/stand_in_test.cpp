#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "data/clock/server_time.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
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

// Positive when the game's clock is ahead and negative when it is behind: a clock ten seconds late
// gives -10. Callers therefore compare the absolute value, or use EXPECT_NEAR around 0.
double SecondsFromThePresent() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The game hands out local time while system_clock counts from the Unix epoch in UTC, so
    // without ToUtc the result would be off by the time zone's offset.
    const engine::DateTime clock = Fetch<data::ServerTime>()->GetLocalTime().ToUtc();
    return (clock - engine::DateTime::UnixEpoch()).totalSeconds() - sinceEpoch.count();
}

/// Answers the id that the server knows the player by.
std::string SwitchPlayer(drive::Driver& driver, const std::string& playerId) {
    // The order matters: the restarted flow has to reach Connected, then the driver waits for the
    // server again so that the upload is done, and after that the stored id is read. The tests
    // pass "0" to have the device's present state stored under a new id, and a known id to take up
    // that player.
    const auto sync = Fetch<server::ModelSyncService>();
    sync->SwitchUserAndRestartFlow(playerId);
    driver.WaitUntil([&] { return sync->syncState() == server::SyncLoopState::Connected; }, "the download");
    driver.WaitForTheServer("the upload");
    return server::StoredPlayerId();
}

// The two devices share nothing but the server: the first one's folder and driver are gone before
// the second starts. Whatever the second device reads after the switch must therefore have come
// down from the server.
TEST(StandInServer, CarriesAPlayerFromOneDeviceToAnother) {
    TempFolder serverFolder;
    const ServerProcess process(serverFolder.path());
    // Runs one device from start to quit. The folder and the output stream are declared before the
    // driver because it uses both; locals are destroyed in reverse order, so the driver goes
    // first.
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
        // Waits for the clock itself rather than for a fixed time, since the device starts years
        // away from the present and jumps close to it once the server's time has arrived.
        driver.WaitUntil([] { return std::abs(SecondsFromThePresent()) < kNearThePresent; }, "the server's time");
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency("Tickets", 321);
        Fetch<data::InventoryStateModel>()->IncreaseQuantity("PremiumMysteryBox", 4);
        Fetch<data::LevelStateModel>()->SetLevel({.id = "1", .score = 900, .xpGained = 3});
        Fetch<server::ISyncService>()->ReportMaxProgress(1);
        playerId = SwitchPlayer(driver, "0");
    });
    onNewDevice([&](drive::Driver& driver) {
        // Fetched before the switch and read after it, so the amount below also shows that a model
        // held across a switch reports the new player's values and not the old ones.
        const auto currency = Fetch<data::CurrencyStateModel>();
        EXPECT_EQ(SwitchPlayer(driver, playerId), playerId);
        EXPECT_EQ(currency->GetCurrencyAmount("Tickets"), 321);
        EXPECT_EQ(Fetch<data::InventoryStateModel>()->GetQuantity("PremiumMysteryBox"), 4);
        EXPECT_EQ(Fetch<data::LevelStateModel>()->GetLevel("1").xpGained, 3);
        EXPECT_EQ(Fetch<server::ISyncService>()->GetMaxProgress(), 1);
        EXPECT_NEAR(SecondsFromThePresent(), 0, kNearThePresent);
    });
}

/// A table of the player's, id to the row's JSON as the parser writes it: on the device, without the rows that hold
/// nothing, or on the server for one player.
using PlayerRows = std::map<std::string, std::string>;

// Reads the game's database file directly, past the models, and is called after the driver has
// quit. SQLiteCpp opens a database read-only unless told otherwise, so a wrong path throws instead
// of making an empty file.
PlayerRows DeviceRows(const std::filesystem::path& dataFolder, const std::string& table) {
    SQLite::Database database(dataFolder / "DB" / "game.db");
    // SQL cannot bind a table or column name, so the name is put into the text: "state" gives
    // SELECT state_id, state_data FROM state WHERE state_data <> ''. The callers pass fixed names
    // from this test.
    SQLite::Statement select(database, fmt::format("SELECT {0}_id, {0}_data FROM {0} WHERE {0}_data <> ''", table));
    PlayerRows rows;
    while (select.executeStep()) {
        // Parsing and writing the JSON again puts both sides into one form, so a difference in
        // spacing between the device's text and the server's does not count as a difference in
        // data.
        rows[select.getColumn(0).getString()] = engine::JsonText(engine::ParseJson(select.getColumn(1).getString()));
    }
    return rows;
}

// The server keeps the rows of all its players and tables in one table, so the player and the
// table name select here what DeviceRows gets from a table of its own. The result has the same
// form, which lets the two be compared with ==.
PlayerRows ServerRows(const std::filesystem::path& serverFolder, const std::string& player, const std::string& table) {
    SQLite::Database database(serverFolder / "stand-in-server.db");
    SQLite::Statement select(database, "SELECT id, data FROM player_rows WHERE player = ? AND table_name = ?");
    // Bound as a number, because the id arrives as text. An id that does not begin with a number
    // makes std::stoll throw, which fails the test.
    select.bind(1, static_cast<std::int64_t>(std::stoll(player)));
    select.bind(2, table);
    PlayerRows rows;
    while (select.executeStep()) {
        rows[select.getColumn(0).getString()] = engine::JsonText(engine::ParseJson(select.getColumn(1).getString()));
    }
    return rows;
}

// Progress is a column of the player's own record and not one of their rows, so ServerRows cannot
// show it. A player who has no record makes getInt's column access throw rather than answer 0.
int ServerMaxProgress(const std::filesystem::path& serverFolder, const std::string& player) {
    SQLite::Database database(serverFolder / "stand-in-server.db");
    return database.execAndGet("SELECT max_progress FROM players WHERE id = " + player).getInt();
}

// The ids come out in the map's order, which is that of text: "10" would stand before "2". That
// fixed order is what lets the caller use ElementsAre.
std::vector<std::string> Ids(const PlayerRows& rows) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : rows) ids.push_back(id);
    return ids;
}

// The second device's old player has more of everything than the player it switches to: more
// levels, higher scores, more currency and further progress. A switch that merged the two, or kept
// the higher value of each, would show in the checks.
TEST(StandInServer, ASwitchToAnotherPlayerLeavesNothingOfTheOldOneOnTheDeviceOrTheServer) {
    TempFolder serverFolder;
    const ServerProcess process(serverFolder.path());
    std::string playerId;
    {
        // The player at level 2, made on another device.
        TempFolder folder;
        std::ostringstream output;
        drive::Driver driver({.engine = {.dataFolder = folder.path()}, .server = process.url}, output);
        driver.WaitUntil([] { return engine::Scenes::activeName() == "Map"; }, "the map");
        Fetch<data::LevelStateModel>()->SetLevel({.id = "1", .score = 2100, .status = data::MatchStatus::Won});
        Fetch<data::LevelStateModel>()->SetLevel({.id = "2", .score = 3400, .status = data::MatchStatus::Won});
        Fetch<data::ProgressStateModel>()->ReportScore(3400, false);
        Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 1202);
        Fetch<server::ISyncService>()->ReportMaxProgress(2);
        // The state made above is on the server under this id once the call returns, so the device
        // can quit and its folder can go at the end of the block.
        playerId = SwitchPlayer(driver, "0");
        driver.Quit();
    }

    TempFolder folder;
    std::ostringstream output;
    drive::Driver driver({.engine = {.dataFolder = folder.path()}, .server = process.url}, output);
    driver.WaitUntil([] { return engine::Scenes::activeName() == "Map"; }, "the map");
    const auto levels = Fetch<data::LevelStateModel>();
    // Levels 1 and 2 clash with the new player's rows, with 9002 against 3400 for level 2, while
    // levels 3 to 5 have no counterpart there. The first kind must be replaced and the second
    // removed.
    for (int level = 1; level <= 5; ++level) {
        levels->SetLevel({.id = std::to_string(level), .score = 9000 + level, .status = data::MatchStatus::Won});
    }
    Fetch<data::ProgressStateModel>()->ReportScore(14093, false);
    // The new player never had this item, so it tests removal alone: there is no row from the
    // server that could overwrite it.
    Fetch<data::InventoryStateModel>()->IncreaseQuantity("upgrade.magnet.2", 1);
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 50000);
    Fetch<server::ISyncService>()->ReportMaxProgress(5);

    EXPECT_EQ(SwitchPlayer(driver, playerId), playerId);
    // Five levels were on the device, so two means that 3 to 5 are gone and not merely hidden
    // behind newer rows.
    EXPECT_EQ(levels->GetAllSharedState().size(), 2u);
    EXPECT_EQ(levels->GetLevel("2").score, 3400);
    EXPECT_EQ(Fetch<data::ProgressStateModel>()->GetTopScore(), 3400);
    EXPECT_FALSE(Fetch<data::InventoryStateModel>()->HasItem("upgrade.magnet.2"));
    EXPECT_EQ(Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 1202);
    EXPECT_EQ(Fetch<server::ISyncService>()->GetMaxProgress(), 2);
    // The game is ended before DeviceRows opens its database, so the comparison reads what was
    // left on disk and not a state that is still being written.
    driver.Quit();

    // Table by table, the device holds the new player as the server does, and the server kept them as they were.
    EXPECT_THAT(Ids(ServerRows(serverFolder.path(), playerId, "level_state")), ::testing::ElementsAre("1", "2"));
    for (const std::string table : {"state", "level_state"}) {
        // Comparing the maps whole catches a missing row, an extra row and a changed one alike,
        // and the table's name in the message tells which comparison failed.
        EXPECT_EQ(DeviceRows(folder.path(), table), ServerRows(serverFolder.path(), playerId, table)) << table;
    }
    EXPECT_EQ(ServerMaxProgress(serverFolder.path(), playerId), 2);
}

// Calls the server object directly, with no socket or process between, so the status codes are its
// own answers. Its clock is a function that gives a fixed date.
TEST(StandInServer, ServesAPlayersRowsOnlyWithTheirTokenAndKeepsNoHalfOfAnUpload) {
    TempFolder folder;
    standin::GameServer server(folder.path(), [] { return engine::DateTime(2030, 1, 1); });
    // Sends a token header each time, empty unless one is given. A body of {} becomes an empty
    // optional, which means no body at all and asks for a download, while a string, even a single
    // space, is a body.
    auto ask = [&](std::string path, std::optional<std::string> body, std::string token = "") {
        return server.Answer({.url = "http://host/" + path, .body = body, .headers = {{"token", token}}});
    };
    auto login = [&] {
        return engine::ParseJson(ask("players/login?playerId=0", " ").body)["token"].get<std::string>();
    };
    // Each login with id 0 makes a new player, so in this new folder the first is player 1. The
    // second token is a real one, but it belongs to somebody else.
    const std::string first = login();
    const std::string second = login();

    EXPECT_EQ(ask("players/1", {}).status, 401);
    // A token that the server knows is not enough: it must be that of the player in the path. The
    // upload is well formed, so the token alone can be the reason for the 401.
    EXPECT_EQ(ask("players/1", R"({"playerData":{"a":{"n":1}}})", second).status, 401);
    // Row "a" is good and row "b" is a number where an object is due. The whole upload must be
    // refused, including the good row that comes first.
    EXPECT_EQ(ask("players/1", R"({"playerData":{"a":{"n":1},"b":2}})", first).status, 400);
    EXPECT_EQ(ask("players/1", "{", first).status, 400);
    // Checks all the refusals above at once: had the foreign upload or the good half of the mixed
    // one been kept, the player would now have a playerData part.
    EXPECT_THAT(ask("players/1", {}, first).body, AllOf(HasSubstr("createdDate"), Not(HasSubstr("playerData"))));
    EXPECT_THAT(ask("players/login?playerId=3", " ").body, HasSubstr("User not foundPlayer not found"));
    EXPECT_EQ(ask("nothing", {}).status, 404);
    EXPECT_EQ(ask("analytics/scoreReport", "{}").status, 404);
    // This path exists, unlike the one before it, and so it gets as far as judging the body and
    // the token: broken JSON with a good token is 400, and good JSON with an unknown token is 401.
    EXPECT_EQ(ask("analytics/levelReport", "{", first).status, 400);
    EXPECT_EQ(ask("analytics/levelReport", "{}", "nobody's").status, 401);
}

/// "127.0.0.1" and the port of a server's address.
std::pair<std::string, int> HostAndPort(const std::string& url) {
    const std::vector<std::string> parts = engine::Split(engine::Split(url, "/")[2], ":");
    return {parts[0], std::stoi(parts[1])};
}

/// A socket connected to the server, or -1.
int ConnectTo(const std::string& host, int port) {
    // The caller owns the descriptor that comes back and must close it. SOCK_CLOEXEC keeps it out
    // of programs started later, which would otherwise hold the connection open after the test
    // closed its end.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    // Takes an address in digits only; a name such as "localhost" would not be resolved here.
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    return -1;
}

/// How long another client waits for `/serverTime`; the longest duration when it has no answer within a second.
std::chrono::steady_clock::duration TimeToAnswerServerTime(const std::string& host, int port) {
    // A new client for each call means a new connection, so the time includes being accepted by
    // the server and not just the answer on a connection it already serves.
    httplib::Client client(host, port);
    client.set_connection_timeout(std::chrono::seconds(1));
    client.set_read_timeout(std::chrono::seconds(1));
    const auto start = std::chrono::steady_clock::now();
    const auto answer = client.Get("/serverTime");
    const auto took = std::chrono::steady_clock::now() - start;
    // A failure counts as the longest wait, so callers need one comparison with their limit to
    // catch a slow answer, a missing one and a wrong status.
    return answer && answer->status == 200 ? took : std::chrono::steady_clock::duration::max();
}

TEST(StandInServer, TakesConfigurationOnlyWhenItsOperatorAllowsUploads) {
    const std::string levelRow = R"([{"id":"1","name":"PWNED","speed":1e30}])";
    for (const bool allowed : {false, true}) {
        TempFolder folder;
        // Each round has its own folder and process, so the refused upload and the accepted one
        // cannot affect each other's download.
        const ServerProcess process(folder.path(), {.allowed = allowed});
        const auto [host, port] = HostAndPort(process.url);
        httplib::Client client(host, port);
        const auto upload = client.Post("/admin/gamedata/Level", levelRow, "application/json");
        // A result is false when no response came at all. A 403 is still a response and passes
        // this line, so the status is checked apart from it.
        ASSERT_TRUE(upload) << httplib::to_string(upload.error());
        EXPECT_EQ(upload->status, allowed ? 200 : 403);

        const auto login = client.Post("/players/login?playerId=0", " ", "application/json");
        ASSERT_TRUE(login);
        const engine::Json player = engine::ParseJson(login->body);
        const auto download = client.Get(fmt::format("/players/{}?lastConfigUpdate=", player["playerId"].get<int>()),
                                         {{"token", player["token"].get<std::string>()}});
        ASSERT_TRUE(download);
        // The refusal must hold in effect and not just in its status: game data reaches a player
        // exactly when the upload was allowed.
        EXPECT_EQ(engine::ParseJson(download->body).contains("gameData"), allowed) << download->body;
    }
}

// Forty connections stay open with unfinished bodies while one more player moves large uploads. A
// server that gave a worker to each connection until its body came, or held a lock during a large
// write, would answer the timed requests late.
TEST(StandInServer, NeitherHalfSentRequestsNorALargeUploadHoldBackAnotherPlayer) {
    constexpr int kHalfSent = 40;
    constexpr auto kPatience = std::chrono::seconds(1);
    TempFolder folder;
    const ServerProcess process(folder.path());
    const auto [host, port] = HostAndPort(process.url);
    auto serverTime = [host = host, port = port] { return TimeToAnswerServerTime(host, port); };

    std::vector<int> halfSent;
    for (int i = 0; i < kHalfSent; ++i) {
        const int socket = ConnectTo(host, port);
        ASSERT_GE(socket, 0);
        // The head is complete and promises 999 bytes, but a single one follows, so the server is
        // left waiting for 998 more.
        const std::string_view start = "POST /players/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 999\r\n\r\n{";
        ASSERT_EQ(send(socket, start.data(), start.size(), 0), static_cast<ssize_t>(start.size()));
        halfSent.push_back(socket);
    }
    // Gives the server time to take up the half-sent requests, so that the measurement below is
    // made while they are pending.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_LT(serverTime(), kPatience);

    // Rows of nearly the most that one may hold, over and over, from a player of its own.
    auto uploads = std::async(std::launch::async, [host = host, port = port] {
        httplib::Client client(host, port);
        client.set_read_timeout(std::chrono::seconds(30));
        const engine::Json player = engine::ParseJson(client.Post("/players/login?playerId=0", " ", "")->body);
        engine::Json rows;
        // Each pad is 1000 * 1024 = 1,024,000 bytes, and seven make 7,168,000. That leaves room
        // for the JSON around them within the 8 MiB, or 8,388,608 bytes, that a body may have.
        for (int i = 0; i < 7; ++i) rows[fmt::format("row{}", i)] = {{"pad", std::string(1000 << 10, 'x')}};
        const std::string body = engine::JsonText({{"playerData", rows}});
        const std::string path = fmt::format("/players/{}", player["playerId"].get<int>());
        const httplib::Headers token = {{"token", player["token"].get<std::string>()}};
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(client.Post(path, token, body, "application/json")->status, 200);
            EXPECT_EQ(client.Get(path + "?lastStateUpdate=", token)->status, 200);
        }
    });
    // Looks in on the uploads every 20 ms and times another client in between, so the samples are
    // spread over the whole length of the transfers.
    while (uploads.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        EXPECT_LT(serverTime(), kPatience);
    }
    for (const int socket : halfSent) close(socket);
}

/// A client that sends its request a byte a second, on a socket of its own.
class SlowClient {
public:
    // Sends a complete head that promises 999 bytes. At a byte a second the body cannot be
    // finished within the test, so the request ends when the server ends it.
    SlowClient(const std::string& host, int port) : _socket(ConnectTo(host, port)) {
        _connected = _socket >= 0;
        Send("POST /players/1 HTTP/1.1\r\nHost: x\r\nContent-Length: 999\r\n\r\n");
    }
    // The destructor closes the descriptor, so a copy would close it twice. This also leaves the
    // class without a move, which is why the test keeps its clients behind unique_ptr.
    SlowClient(const SlowClient&) = delete;
    ~SlowClient() { close(_socket); }

    bool connected() const { return _connected; }
    /// Whether the server has given up on the request: it answered, or closed the connection.
    bool IsCutOff() const {
        char answer[256];
        // MSG_DONTWAIT makes this a look and not a wait. A positive count is an answer, 0 is an
        // orderly close, and -1 with EAGAIN or EWOULDBLOCK means nothing has happened yet; another
        // error, such as a reset, counts as cut off.
        const ssize_t received = recv(_socket, answer, sizeof answer, MSG_DONTWAIT);
        return received >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
    // Writing to a connection that the other side has closed would raise SIGPIPE and end the test
    // program; MSG_NOSIGNAL turns that into an error code. The result is not looked at, since
    // IsCutOff finds the closed connection.
    void Send(std::string_view bytes) { send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    int _socket;
    bool _connected = false;
};

TEST(StandInServer, GivesEachClientFiveSecondsForItsWholeRequestAndServesTheOthersMeanwhile) {
    // Well within the descriptors that an ordinary user may open, and more than the server has threads.
    constexpr int kSlowClients = 200;
    constexpr auto kRequestTime = std::chrono::seconds(5);
    // The slow clients keep sending, so a server that waits for each byte alone would never cut them off.
    constexpr auto kLongestWait = kRequestTime + std::chrono::seconds(3);
    // The limit for the median answer; the slowest is allowed five times as much, 500 ms.
    constexpr auto kPatience = std::chrono::milliseconds(100);
    TempFolder folder;
    const ServerProcess process(folder.path());
    const auto [host, port] = HostAndPort(process.url);
    auto serverTime = [host = host, port = port] { return TimeToAnswerServerTime(host, port); };
    // Shows that the server answers before the load is put on it, so that later failures can be
    // laid to the slow clients.
    ASSERT_LT(serverTime(), std::chrono::seconds(1));

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<SlowClient>> clients;
    for (int i = 0; i < kSlowClients; ++i) {
        clients.push_back(std::make_unique<SlowClient>(host, port));
        ASSERT_TRUE(clients.back()->connected());
    }
    std::vector<std::chrono::steady_clock::duration> answers;
    // The longest duration marks a client that has not been cut off. The loop counts these marks
    // to know when it is done, and one left over makes the check of the latest time fail.
    std::vector<std::chrono::steady_clock::duration> cutOff(kSlowClients, std::chrono::steady_clock::duration::max());
    // Starting at `start` makes the first pass send at once instead of a second later.
    auto nextByte = start;
    while (std::ranges::count(cutOff, std::chrono::steady_clock::duration::max()) > 0 &&
           std::chrono::steady_clock::now() - start < kLongestWait) {
        if (std::chrono::steady_clock::now() >= nextByte) {
            for (int i = 0; i < kSlowClients; ++i) {
                if (cutOff[i] != std::chrono::steady_clock::duration::max()) continue;
                if (clients[i]->IsCutOff()) {
                    cutOff[i] = std::chrono::steady_clock::now() - start;
                } else {
                    clients[i]->Send("x");
                }
            }
            // Counted from the planned time and not from now, so a late pass does not push back
            // the ones after it. Cut-offs are noticed in these passes alone, so one at 5.2 seconds
            // may be recorded at about 6, still under the limit of 8.
            nextByte += std::chrono::seconds(1);
        }
        answers.push_back(serverTime());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    // Answered at once, every time, however busy the machine: the slowest answer is allowed some scheduling.
    ASSERT_FALSE(answers.empty());
    std::ranges::sort(answers);
    // The middle of the sorted times, which a few slow answers on a busy machine do not move. With
    // 60 samples it is the one at index 30.
    EXPECT_LT(answers[answers.size() / 2], kPatience);
    EXPECT_LT(answers.back(), 5 * kPatience);
    const auto [earliest, latest] = std::ranges::minmax(cutOff);
    // Half a second of tolerance: a client cut off before 4.5 seconds was not given its time.
    EXPECT_GE(earliest, kRequestTime - std::chrono::milliseconds(500));
    EXPECT_LT(latest, kLongestWait) << std::ranges::count(cutOff, std::chrono::steady_clock::duration::max())
                                    << " slow clients were never cut off";
}

/// A request for the server's time whose head, its blank line included, is `size` bytes in lines of about 1 KB; or
/// `size` bytes of such lines that never end the head.
std::string RequestWithHeadOf(std::size_t size, bool ended) {
    constexpr std::size_t kLine = 1000;
    const std::string_view end = ended ? "\r\n" : "";
    std::string head = "GET /serverTime HTTP/1.1\r\nHost: x\r\n";
    for (int line = 0; head.size() + 2 * kLine + end.size() < size; ++line) {
        const std::string name = fmt::format("X-Pad-{}: ", line);
        // The 2 is for the line end, so a line is 1000 bytes however many digits its number has.
        head += name + std::string(kLine - name.size() - 2, 'a') + "\r\n";
    }
    // "X-Last: " and the line end take 10 bytes, and the filler makes up the rest exactly: 1489
    // letters for the 1499 bytes of the example above.
    head += "X-Last: " + std::string(size - head.size() - end.size() - 10, 'b') + "\r\n";
    return head += end;
}

/// What the server answers `request` with, sent whole at once: all that came before it closed the connection or a
/// second passed with nothing more.
std::string AnswerTo(const std::string& host, int port, std::string_view request) {
    const int socket = ConnectTo(host, port);
    if (socket < 0) return "no connection";
    const timeval second{.tv_sec = 1, .tv_usec = 0};
    // The server may keep a connection open after its answer, so recv needs an end of its own:
    // after a silent second it returns -1, which stops the loop just as a close does.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
    std::string answer;
    // If the server breaks off before the whole request is sent, the answer stays empty. The tests
    // of refusals thus also check that a client which sends first and reads later still gets to
    // hear why.
    if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char bytes[4096];
        for (ssize_t received; (received = recv(socket, bytes, sizeof bytes, 0)) > 0;) {
            answer.append(bytes, static_cast<std::size_t>(received));
        }
    }
    close(socket);
    return answer;
}

std::string StatusLine(const std::string& answer) {
    // An answer without a line end comes back whole, as find then gives npos. No answer therefore
    // has an empty status line, which is what the unfinished head below expects.
    return answer.substr(0, answer.find("\r\n"));
}

TEST(StandInServer, RefusesAHeadAsSoonAs64KiBHaveComeWithoutItsEnd) {
    constexpr std::size_t kLargestHead = 64 << 10;
    TempFolder folder;
    const ServerProcess process(folder.path());
    const auto [host, port] = HostAndPort(process.url);
    struct Case {
        std::size_t size;
        bool ended;
        std::string_view status;
    };
    for (const Case& sent : {Case{kLargestHead, true, "HTTP/1.1 200 OK"},
                             {kLargestHead + 1, true, "HTTP/1.1 431 Request Header Fields Too Large"},
                             {66 << 10, true, "HTTP/1.1 431 Request Header Fields Too Large"},
                             {100 << 10, true, "HTTP/1.1 431 Request Header Fields Too Large"},
                             // Still within the limit: the rest of the head may come yet, so no answer.
                             {kLargestHead - 1, false, ""},
                             {kLargestHead, false, "HTTP/1.1 431 Request Header Fields Too Large"}}) {
        const std::string request = RequestWithHeadOf(sent.size, sent.ended);
        // The cases lie one byte apart around 65,536, so a builder that was off by one would test
        // the wrong side of the limit.
        ASSERT_EQ(request.size(), sent.size);
        EXPECT_EQ(StatusLine(AnswerTo(host, port, request)), sent.status)
            << sent.size << (sent.ended ? "" : " unended");
    }
}

TEST(StandInServer, TakesEveryBodyWholeWhateverItsTypeUpTo8MiBAndSaysWhyItRefusesOne) {
    constexpr std::size_t kLargestBody = 8 << 20;
    TempFolder folder;
    const ServerProcess process(folder.path());
    const auto [host, port] = HostAndPort(process.url);
    httplib::Client client(host, port);
    const engine::Json player = engine::ParseJson(client.Post("/players/login?playerId=0", " ", "")->body);
    const std::string path = fmt::format("/players/{}", player["playerId"].get<int>());
    const httplib::Headers token = {{"token", player["token"].get<std::string>()}};

    // A form is what `curl -d` sends unless told otherwise.
    for (const std::string type : {"application/x-www-form-urlencoded", "application/json", "text/plain", ""}) {
        // 102,400 bytes of the type's first letter; the empty type has none and uses 'e'.
        const std::string pad(100 << 10, type.empty() ? 'e' : type[0]);
        const auto upload = client.Post(path, token, engine::JsonText({{"playerData", {{"s", {{"pad", pad}}}}}}), type);
        ASSERT_TRUE(upload) << type;
        EXPECT_EQ(upload->status, 200) << type << ": " << upload->body;
        const auto download = client.Get(path + "?lastStateUpdate=", token);
        ASSERT_TRUE(download);
        // The comparison is made inside EXPECT_TRUE, so a mismatch does not print two strings of
        // 100 KB.
        EXPECT_TRUE(engine::ParseJson(download->body)["playerData"]["s"]["pad"] == pad) << type;
    }

    const auto inParts = client.Post(path, token, httplib::MultipartFormDataItems{{"playerData", "{}", "", ""}});
    ASSERT_TRUE(inParts);
    EXPECT_EQ(inParts->status, 415);
    EXPECT_THAT(inParts->body, HasSubstr("whole"));

    // Refused as soon as the head has come, and heard by a client that sends the whole body before it reads too.
    for (const bool whole : {false, true}) {
        for (const std::string_view type : {"application/x-www-form-urlencoded", "application/json"}) {
            const std::string head =
                fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n", path, type,
                            kLargestBody + 1);
            // One byte over the limit is announced in both rounds. With a single byte sent, the
            // server must judge by the head alone; with all 8,388,609 sent, it must let the client
            // finish, or AnswerTo would return nothing.
            const std::string answer = AnswerTo(host, port, head + std::string(whole ? kLargestBody + 1 : 1, '{'));
            EXPECT_EQ(StatusLine(answer), "HTTP/1.1 413 Payload Too Large") << type << (whole ? " whole" : "");
            EXPECT_THAT(answer, HasSubstr("\r\n\r\nA body is at most 8388608 bytes.\n")) << type;
        }
    }
}

TEST(StandInServer, SaysWhyItRefusesAMethodARequestLineAHeaderLineOrATarget) {
    constexpr std::size_t kLargestLine = 8 << 10;
    constexpr std::size_t kLargestTarget = 8000;
    TempFolder folder;
    const ServerProcess process(folder.path());
    const auto [host, port] = HostAndPort(process.url);
    /// A request for the server's time with this target and one more header line, of this length with its line end.
    auto request = [](std::string_view method, std::string_view target, std::size_t headerLine = 0) {
        // "X-Pad: " is 7 bytes and the line end 2, so a length of 8192 takes 8183 letters. A
        // length of 0 adds no line.
        const std::string pad = headerLine > 0 ? "X-Pad: " + std::string(headerLine - 9, 'a') + "\r\n" : "";
        return fmt::format("{} {} HTTP/1.1\r\nHost: x\r\n{}\r\n", method, target, pad);
    };
    // "/serverTime?pad=" adds 16 bytes to the 8000 letters, which leaves enough to cut targets of
    // exactly 8000 and 8001 bytes from it.
    const std::string longTarget = "/serverTime?pad=" + std::string(kLargestTarget, 'a');
    struct Case {
        std::string label, sent, status, why;
    };
    const std::string methods = "This server answers GET, HEAD and POST alone.";
    const std::string lines = "A request line is a method, a target and HTTP/1.1, one space apart.";
    const Case cases[] = {
        {"PUT", request("PUT", "/serverTime"), "405 Method Not Allowed", methods},
        {"DELETE", request("DELETE", "/serverTime"), "405 Method Not Allowed", methods},
        {"OPTIONS", request("OPTIONS", "*"), "405 Method Not Allowed", methods},
        {"PATCH", request("PATCH", "/serverTime"), "405 Method Not Allowed", methods},
        {"TRACE", request("TRACE", "/serverTime"), "405 Method Not Allowed", methods},
        {"garbage", "hello there\r\n\r\n", "400 Bad Request", lines},
        {"another version", "GET /serverTime HTTP/2.0\r\n\r\n", "400 Bad Request", lines},
        {"a header line at the limit", request("GET", "/serverTime", kLargestLine), "200 OK", ""},
        {"a header line over the limit", request("GET", "/serverTime", kLargestLine + 1),
         "431 Request Header Fields Too Large", "A header line is at most 8192 bytes with its line end."},
        {"a target at the limit", request("GET", longTarget.substr(0, kLargestTarget)), "200 OK", ""},
        {"a target over the limit", request("GET", longTarget.substr(0, kLargestTarget + 1)), "414 URI Too Long",
         "A target is at most 8000 bytes."},
    };
    for (const Case& each : cases) {
        const std::string answer = AnswerTo(host, port, each.sent);
        EXPECT_EQ(StatusLine(answer), "HTTP/1.1 " + each.status) << each.label;
        // An empty reason marks the cases that succeed, whose body is the time and is not
        // compared.
        if (each.why.empty()) continue;
        EXPECT_EQ(answer.substr(answer.find("\r\n\r\n") + 4), each.why + "\n") << each.label;
        // HTTP requires a 405 to name the allowed methods in an Allow header, so the sentence in
        // the body does not suffice.
        if (each.status.starts_with("405")) {
            EXPECT_THAT(answer, HasSubstr("\r\nAllow: GET, HEAD, POST\r\n")) << each.label;
        }
    }
}

// Twelve threads call one server object at the same time, each as a player of its own, for 60
// uploads in all.
TEST(StandInServer, PlayersWhoWriteAtOnceLoseNoRow) {
    constexpr int kPlayers = 12;
    constexpr int kUploads = 5;
    TempFolder folder;
    standin::GameServer server(folder.path(), [] { return engine::DateTime(2030, 1, 1); });
    auto play = [&](int) {
        const engine::Json player =
            engine::ParseJson(server.Answer({.url = "http://host/players/login?playerId=0", .body = " "}).body);
        const std::string path = fmt::format("http://host/players/{}", player["playerId"].get<std::int64_t>());
        const engine::HttpHeaders token = {{"token", player["token"].get<std::string>()}};
        for (int upload = 0; upload < kUploads; ++upload) {
            // Each upload carries one new row, s0 to s4. Five rows at the end therefore show that
            // an upload adds to the earlier ones and that none was lost among the other threads'
            // writes.
            const std::string body =
                engine::JsonText({{"playerData", {{fmt::format("s{}", upload), {{"n", upload}}}}}});
            const engine::HttpResponse answer = server.Answer({.url = path, .body = body, .headers = token});
            EXPECT_EQ(answer.status, 200) << answer.body;
        }
        return engine::ParseJson(server.Answer({.url = path + "?lastStateUpdate=", .headers = token}).body);
    };
    std::vector<std::future<engine::Json>> players;
    // std::launch::async gives each player a thread; with the default policy the calls could be
    // put off until get() and run one after another.
    for (int i = 0; i < kPlayers; ++i) players.push_back(std::async(std::launch::async, play, i));
    // get() also rethrows what went wrong in a player's thread, such as a login answer that did
    // not parse.
    for (auto& player : players) EXPECT_EQ(player.get()["playerData"].size(), std::size_t{kUploads});
}

}  // namespace
}  // namespace glitzway::tests

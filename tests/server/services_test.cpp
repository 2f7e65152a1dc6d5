/*
 * Runs the game without a server address and checks the services that are then answered in
 * process: clock, reachability, country and pictures. A test mounts a handler on an address to
 * replace the built-in answer and unmounts it to bring that answer back. Time passes only as the
 * driver steps the game, so each wait goes through it.
 */
#include <set>
#include <sstream>

#include "data/clock/server_time.h"
#include "data/records/asset_data.h"
#include "engine/base/files.h"
#include "engine/net/encoding.h"
#include "engine/net/web_request.h"
#include "engine/scene/scenes.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/network_check.h"
#include "server/region/regional_service.h"
#include "server/server_test.h"

namespace glitzway::tests {
namespace {

using namespace server;
using engine::HttpResponse;
using ::testing::ElementsAre;

// Names under .invalid never resolve, so an answer from this address must come from a handler
// inside the process.
const std::string kStandIn = "http://stand-in.invalid/";
constexpr const char* kOnePixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";

/// The inodes of this process's open TCP and UDP sockets, over IPv4 or IPv6.
std::vector<std::string> OpenNetworkSockets() {
    std::set<std::string> mine;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be closed between the listing and this read. With an error code the
        // call then gives an empty path, which is passed over, instead of throwing.
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(fd, error).string();
        // The link reads like "socket:[12345]": 8 characters come before the number and one after
        // it, so 14 - 9 leaves the 5 digits.
        if (target.starts_with("socket:[")) mine.insert(target.substr(8, target.size() - 9));
    }
    std::vector<std::string> network;
    for (const char* table : {"tcp", "tcp6", "udp", "udp6"}) {
        // A table that can't be read, such as tcp6 on a system without IPv6, counts as having no
        // rows.
        std::istringstream rows(engine::ReadFile(std::filesystem::path("/proc/self/net") / table).value_or(""));
        std::string row;
        // The first row holds the column titles.
        std::getline(rows, row);
        while (std::getline(rows, row)) {
            std::istringstream columns(row);
            std::string column;
            // The inode is the tenth column, so the loop stops with it in the variable. Sockets of
            // other kinds, such as Unix ones, are in none of these tables and aren't reported.
            for (int i = 0; i < 10 && columns >> column; ++i) {
            }
            if (mine.contains(column)) network.push_back(column);
        }
    }
    return network;
}

class BuiltInServer : public GameTest {
protected:
    void SetUp() override {
        driver().WaitUntil(
            [] {
                // The condition is tested again and again during the wait, so a socket transfer at
                // any of those moments of the start fails the test, not just one at its end.
                EXPECT_FALSE(engine::Static<engine::Web>().hasSocketTransfers());
                return engine::Scenes::activeName() == "Map";
            },
            "the map");
    }

    // Positive when the game's clock is behind the machine's.
    static double SecondsBehind() {
        return (engine::Time::localNow() - Fetch<data::ServerTime>()->GetLocalTime()).totalSeconds();
    }

    // Folds both ends of a promise into one string, with "failed: " before an error. The handlers
    // write to a local variable, so the wait must see the promise settle before the function
    // returns.
    std::string Outcome(engine::Promise<std::string> promise) {
        std::string outcome;
        promise.Then([&](const std::string& value) { outcome = value; });
        promise.Catch([&](const std::string& error) { outcome = "failed: " + error; });
        driver().WaitUntil([&] { return !promise.isPending(); }, "the promise");
        return outcome;
    }
};

TEST_F(BuiltInServer, KeepsTheClockAtThePresentAcrossAbsencesAndOutages) {
    const auto network = Fetch<NetworkCheck>();
    std::vector<bool> changes;
    Fetch<NetworkConnectionChangedSignal>()->AddListener([&](bool connected) { changes.push_back(connected); });
    EXPECT_TRUE(network->HasInternetConnection());
    EXPECT_NEAR(SecondsBehind(), 0, 2);

    Play("skip 30\nstep 5");
    EXPECT_NEAR(SecondsBehind(), 0, 2);

    // While the time can't be fetched, the skipped absence isn't made up for, which leaves the
    // clock more than 3000 seconds behind until the handler is gone.
    Mount(kStandIn + "serverTime", HttpResponse::Failure("down"));
    Play("skip 1\nstep 700");
    EXPECT_FALSE(network->HasInternetConnection());
    EXPECT_GT(SecondsBehind(), 3000);

    engine::Static<engine::Web>().Unmount(kStandIn + "serverTime");
    Play("step 320");
    // One loss and one return: the signal comes on a change, and a repeat for an unchanged state
    // would add an entry.
    EXPECT_THAT(changes, ElementsAre(false, true));
    EXPECT_NEAR(SecondsBehind(), 0, 2);

    network->SetFakeNoConnection(true);
    EXPECT_TRUE(network->HasInternetConnection()) << "this is no development build";
    network->ShowNoConnectionPopup();
    Play("wait-text No internet Connection\nstep 30\ntap OK");
}

TEST_F(BuiltInServer, OpensNoNetworkSocketToKeepItsClockAndReachability) {
    Play("skip 1\nstep 600");
    EXPECT_TRUE(Fetch<NetworkCheck>()->HasInternetConnection());
    EXPECT_THAT(OpenNetworkSockets(), ::testing::IsEmpty());
}

TEST_F(BuiltInServer, AsksForTheCountryUntilItIsKnown) {
    const auto region = Fetch<RegionalService>();
    // The body isn't valid JSON, and it becomes the error text itself. The failure isn't
    // remembered, so the next call succeeds once the built-in answer is back.
    Mount(kStandIn + "country", {.body = "{]"});
    EXPECT_EQ(Outcome(region->GetCountryName(false)), "failed: {]");

    engine::Static<engine::Web>().Unmount(kStandIn + "country");
    EXPECT_EQ(Outcome(region->GetCountryName(true)), "United Kingd... TRUNCATED");

    // The name stays the one already known: had it been asked for again, "gb" would have come, and
    // the last check shows that no name is found for that once a refresh has stored it.
    Mount(kStandIn + "country", {.body = R"({"country":"gb"})"});
    EXPECT_EQ(Outcome(region->GetCountryName(false)), "United Kingdom");
    EXPECT_EQ(Outcome(region->RefreshCountryCode()), "gb");
    EXPECT_THAT(Outcome(region->GetCountryName(false)), ::testing::StartsWith("failed"));
}

TEST_F(BuiltInServer, DownloadsEachPictureOnceAndTrustsNeitherAddressesNorItsCache) {
    const std::string png = engine::FromBase64(kOnePixelPng).value();
    std::vector<std::string> downloads;
    Mount(kStandIn + "glitzway/", [&](const engine::HttpRequest& request) {
        downloads.push_back(engine::Split(request.url, "/").back());
        return downloads.back() == "gone.png" ? HttpResponse{.status = 404, .body = "no"} : HttpResponse{.body = png};
    });
    auto loads = [&](std::string value, data::AssetType type = data::AssetType::ServerImage) {
        const auto transfer = Fetch<RemoteImageService>()->LoadRemoteImage({.assetType = type, .value = value});
        driver().WaitUntil([&] { return transfer->isDone(); }, "the picture");
        return transfer->texture() != nullptr;
    };

    // The first round downloads all three. In the second, a.png and b.png come from their saved
    // copies, while the failed one is asked for again.
    for (int round = 0; round < 2; ++round) EXPECT_TRUE(loads("a.png") && loads("b.png") && !loads("gone.png"));
    EXPECT_THAT(downloads, ElementsAre("a.png", "b.png", "gone.png", "gone.png"));

    // Cuts each saved copy to 5 bytes, too few for a picture. The next load fails on the damaged
    // copy, and the one after that succeeds.
    for (const auto& copy : std::filesystem::directory_iterator(dataFolder / "pictures")) {
        std::filesystem::resize_file(copy, 5);
    }
    EXPECT_FALSE(loads("a.png"));
    EXPECT_TRUE(loads("a.png"));

    // The file is a sound picture, so the load can't fail for its content: it is the file address
    // that must be refused.
    engine::WriteFileAtomically(dataFolder / "private.png", png);
    EXPECT_FALSE(loads("file://" + (dataFolder / "private.png").string(), data::AssetType::Image));
}

}  // namespace
}  // namespace glitzway::tests

/*
 * Checks that addresses built from the server's base come out with a single slash after it, first
 * on the joining function and then in a running game. The second test starts a real server process
 * and logs in through the game's own screens, once with a plain base and once with a slash at its
 * end. It then compares the addresses of the probe and the pictures, and downloads one of them.
 */
#include <sstream>

#include <httplib.h>

#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "data/records/asset_data.h"
#include "drive/script.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/scene/scenes.h"
#include "server/connection/player_identity.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/network_check.h"
#include "server/server_test.h"
#include "support/server_process.h"

namespace glitzway::tests {
namespace {

TEST(ServerAddress, JoinsABaseAndAPathWithOneSlash) {
    struct Join {
        std::string_view base, path, joined;
    };
    for (const auto [base, path, joined] : {Join{"http://h:1", "a/b?c=d", "http://h:1/a/b?c=d"},
                                            {"http://h:1/", "a", "http://h:1/a"},
                                            {"http://h:1//", "/a", "http://h:1/a"},
                                            {"http://h:1/x", "", "http://h:1/x/"}}) {
        EXPECT_EQ(engine::JoinUrl(base, path), joined) << base << " + " << path;
    }
}

/// The game logs in through the demo network's sheet, as a player does.
constexpr std::string_view kLogin = R"(campaign 0
step 60
tap Friends
wait-text Log in
tap Log in
wait-text Demo social network: a local account
tap Yes
step 600
)";

TEST(ServerAddress, EveryAddressMadeFromTheServersBaseHasOneSlashAfterIt) {
    TempFolder serverFolder;
    const ServerProcess process(serverFolder.path());
    // Stripped of its slashes, this serves both to build the two bases and as the start of every
    // wanted address.
    std::string host = process.url;
    while (host.ends_with('/')) host.pop_back();

    // As the README writes it, and with a slash at its end.
    for (const std::string& base : {host, host + "/"}) {
        // A new folder for each base makes the login start from nothing. It is declared before the
        // driver, so that it is destroyed after it.
        TempFolder folder;
        std::ostringstream output;
        drive::Driver driver({.engine = {.dataFolder = folder.path()}, .server = base}, output);
        std::istringstream login{std::string(kLogin)};
        drive::RunScript(driver, login, "login");
        const auto relationships = Fetch<data::RelationshipStateModel>();
        // Stops the test here, because front() on an empty list below would be undefined.
        ASSERT_FALSE(relationships->GetFriendIds().empty()) << base;

        struct Place {
            std::string_view what;
            std::string address, wanted;
        };
        const data::AssetData banner{.id = "", .assetType = data::AssetType::ServerImage, .value = "events/banner.svg"};
        for (const auto& [what, address, wanted] : {
                 Place{"the reachability probe", server::NetworkCheck::NetworkCheckUrl(), host + "/serverTime"},
                 {"a picture of the server's", Fetch<server::RemoteImageService>()->LoadRemoteImage(banner)->url(),
                  host + "/glitzway/events/banner.svg"},
                 {"the player's picture", Fetch<data::SocialStateModel>()->GetProfileImage().value,
                  host + "/pictures/friends/demo.svg"},
                 {"a friend's picture", relationships->GetFriendImage(relationships->GetFriendIds().front()),
                  host + "/pictures/friends/ava.svg"},
             }) {
            EXPECT_EQ(address, wanted) << what << ", from " << base;
        }
        // The game's requests found the server, which has the picture where the game looks for it.
        EXPECT_NE(server::StoredPlayerId(), server::kNewPlayerId) << base;
        httplib::Client client(host);
        // The client already knows the host, so it is cut off the address and the path
        // "/pictures/friends/demo.svg" remains.
        const auto picture = client.Get(Fetch<data::SocialStateModel>()->GetProfileImage().value.substr(host.size()));
        EXPECT_TRUE(picture && picture->status == 200) << base;
        driver.Quit();
    }
}

}  // namespace
}  // namespace glitzway::tests

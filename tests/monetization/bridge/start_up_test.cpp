/*
 * Starts the whole game, not just the bridge, and checks that the SDK comes up with it on each
 * platform and that the back key reaches an open advert first.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "monetization/bridge/ovra_mgr.h"
#include "support/game_test.h"

namespace glitzway::tests {
namespace {

using engine::Platform;
using monetization::OVRAMgr;

class SdkStartUp : public GameTest, public testing::WithParamInterface<std::pair<Platform, std::string>> {};

TEST_P(SdkStartUp, ReachesTheMapWithThePlatformsBackEnd) {
    options.engine.platform = GetParam().first;
    Play("wait-scene Map");
    EXPECT_EQ(OVRAMgr::Instance().GetStore(), GetParam().second);
    // Every platform gets a billing service except the desktop, which also has no store name. On
    // iOS the game logs that it carries on without something, and still reaches the map.
    EXPECT_EQ(bool(OVRAMgr::Instance().GetBilling()), GetParam().first != Platform::Desktop);
    EXPECT_EQ(engine::Contains(Log(), "the game goes on without it"), GetParam().first == Platform::IOS);
}

INSTANTIATE_TEST_SUITE_P(Platforms, SdkStartUp,
                         testing::Values(std::pair{Platform::Android, "google"}, std::pair{Platform::Editor, "google"},
                                         std::pair{Platform::IOS, "apple"}, std::pair{Platform::Desktop, ""}),
                         [](const auto& platform) { return std::to_string(platform.index); });

using SdkBackKey = GameTest;

TEST_F(SdkBackKey, ClosesAnAdvertBeforeTheGameHearsIt) {
    Play("wait-scene Map");
    OVRAMgr::Instance().GetLocationManagerService()->Show("sceneTransitions");
    // The script waits for the advert, presses Escape and lists the texts left on screen. The key
    // must close the advert and go no further, or the game would take it as a wish to quit.
    EXPECT_THAT(Play("wait-text House advert\nkey Escape\ntexts"), testing::Not(testing::HasSubstr("House advert")));
    EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace glitzway::tests

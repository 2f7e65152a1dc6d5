/*
 * Follows a campaign trailer from the placing of its player in the scene to its report to the SDK.
 * A player registers itself while it is active, Show finds it by location, and the picture appears
 * once the video has had its frames to prepare. Clicking and hiding then go back to the SDK as
 * Java calls. The tests vary when the player is placed or put away relative to Setup and
 * AppIsReady, and compare a device with the editor.
 */
#include <gmock/gmock.h>

#include "bridge_fixture.h"
#include "engine/graphics/texture.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "engine/video/video_player.h"
#include "monetization/bridge/native_campaign_video_player.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::ElementsAre;
using testing::IsEmpty;

class Campaign : public BridgeTest {
protected:
    /// A piece of interface that shows the campaign of its location.
    static Ref<OvraNativeCampaignVideoPlayer> PlaceVideo() {
        // The player tries to register as soon as it is added, before any frame has run, so the
        // picture and the button go on the object first.
        const Ref<GameObject> object = GameObject::Create("Trailer");
        object->AddComponent<RawImage>();
        object->AddComponent<Button>();
        const Ref<OvraNativeCampaignVideoPlayer> player = object->AddComponent<OvraNativeCampaignVideoPlayer>();
        return player;
    }

    static IOvraNativeCampaign& Campaigns() { return *Manager().GetNativeCampaign(); }

    static std::shared_ptr<Texture> Shown(const Ref<OvraNativeCampaignVideoPlayer>& player) {
        return player->GetComponent<RawImage>()->texture();
    }
};

// In the last case the point (250, 1500) on a screen of 1000 by 2000 is 25% across and 75% up,
// which is 25% down from the top. The size of 100 by 100 doubles with the scale to 200, giving 20%
// of the width but 10% of the height. The point is converted as it is, without moving it by half
// the size.
TEST(CampaignRect, GivesTheSdkPercentOfTheScreenFromTheTopLeftAndTurnsTheOtherWay) {
    struct Case {
        Vec2 point, size;
        float scale, rotation;
        CampaignRect expected;
    };
    for (const Case& c : {Case{{500, 1000}, {200, 100}, 1, 0, {50, 50, 20, 5, 0}},
                          Case{{500, 1000}, {200, 100}, 1, 30, {50, 50, 20, 5, -30}},
                          Case{{250, 1500}, {100, 100}, 2, 0, {25, 25, 20, 10, 0}}}) {
        const CampaignRect rect = ToCampaignRect(c.point, c.size, c.scale, {1000, 2000}, c.rotation);
        EXPECT_FLOAT_EQ(rect.x, c.expected.x);
        EXPECT_FLOAT_EQ(rect.y, c.expected.y);
        EXPECT_FLOAT_EQ(rect.width, c.expected.width);
        EXPECT_FLOAT_EQ(rect.height, c.expected.height);
        EXPECT_FLOAT_EQ(rect.angle, c.expected.angle);
    }
}

// The failed first attempt must not be final: the player is placed while there is no service, and
// has to register by itself once the SDK is ready.
TEST_F(Campaign, APlayerPlacedBeforeTheSdkStartsPlaysTheTrailerAndReportsWhatBecameOfIt) {
    PowerOn();
    const Ref<OvraNativeCampaignVideoPlayer> player = PlaceVideo();
    EXPECT_EQ(Logged("service is not initiated. Will try again when ovra is initiated"), 1);
    Manager().Setup();
    Manager().AppIsReady();
    Step(2);
    // Clears the start-up calls, so that the exact list below holds only what Show causes.
    TakeCalls();

    ASSERT_TRUE(Campaigns().Show("homeScreen"));
    EXPECT_EQ(player->VideoId(), "house.trailer");
    EXPECT_EQ(player->CachePath(), (Application::filesFolder() / "Default.mp4").string());
    // The Java object comes at its first use.
    EXPECT_THAT(TakeCalls(), ElementsAre("getNativeCampaign()", R"(getProperties("homeScreen"))",
                                         R"(onShown("house.trailer", "homeScreen"))"));
    // Show succeeds before there is anything to see. The texture stays empty until the video
    // player has used up its preparing frames.
    EXPECT_FALSE(Shown(player));
    Step(VideoPlayer::kPrepareFrames + 1);
    ASSERT_TRUE(Shown(player));
    EXPECT_TRUE(player->GetComponent<VideoPlayer>()->isPlaying());

    player->GetComponent<Button>()->onClick();
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(onClicked("house.trailer"))"));

    // Deactivating does three things: it tells the SDK, stops the video and takes the player out
    // of its location, so the next Show finds nobody.
    player->gameObject().SetActive(false);
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(onHidden("house.trailer"))"));
    EXPECT_FALSE(player->GetComponent<VideoPlayer>()->isPlaying());
    EXPECT_FALSE(Campaigns().Show("homeScreen"));
    EXPECT_EQ(Logged("homeScreen there is no video player for this location in the scene."), 1);

    // Once more, and it registers again; an idle one leaves without a word to the SDK.
    player->gameObject().SetActive(true);
    // This time nothing was shown since the player came back, so there is no onHidden to send.
    player->gameObject().SetActive(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// In the editor there is no campaign to ask for, so the clip is named on the component itself.
TEST_F(Campaign, InTheEditorPlaysItsTestClipWithoutAskingTheSdkAndStopsWaitingWhenTheClipFails) {
    Launch(Platform::Editor);
    auto place = [](const char* clip) {
        // The doubled braces are how fmt writes a single one; only the last pair takes the clip's
        // name.
        const Ref<GameObject> trailer = Instantiate(DefineTemplate(
            "Trailer",
            fmt::format(R"({{"RawImage": {{}}, "OvraNativeCampaignVideoPlayer": {{"editorTestModeOnlyVideo": "{}"}}}})",
                        clip)));
        return trailer->GetComponent<OvraNativeCampaignVideoPlayer>();
    };
    // No player has been placed yet, so there is nothing to show on, even in the editor.
    EXPECT_FALSE(Campaigns().Show("homeScreen"));

    const Ref<OvraNativeCampaignVideoPlayer> broken = place("Missing.mp4");
    ASSERT_TRUE(Campaigns().Show("homeScreen"));
    // Runs a few frames past the normal preparing time, to see that a clip that cannot be read
    // never reaches the point of playing.
    Step(VideoPlayer::kPrepareFrames + 3);
    EXPECT_FALSE(Shown(broken));
    EXPECT_EQ(Logged("OvraNativeCampaignVideoPlayer::OnError: Cannot read file"), 1);
    EXPECT_EQ(Logged("video is perpared and called to play"), 0);
    // The broken player has to leave before the next one is placed, or both would be in the scene
    // for the same location.
    Destroy(broken->gameObject());
    Step();

    // Without a clip of its own, the package's default video.
    const Ref<OvraNativeCampaignVideoPlayer> plain = place("");
    ASSERT_TRUE(Campaigns().Show("homeScreen"));
    Step(VideoPlayer::kPrepareFrames + 1);
    EXPECT_TRUE(Shown(plain));
    // The video came from the package and not from the SDK, so it has no id.
    EXPECT_FALSE(plain->VideoId());
    EXPECT_EQ(plain->GetComponent<VideoPlayer>()->url(), (Application::filesFolder() / "Default.mp4").string());
}

// The player fails to register once, and is then switched off while it is waiting. The start of
// the SDK must not bring it back, so Show still finds no player.
TEST_F(Campaign, APlayerPutAwayBeforeTheSdkIsReadyStaysOutOfIt) {
    PowerOn();
    const Ref<OvraNativeCampaignVideoPlayer> player = PlaceVideo();
    player->gameObject().SetActive(false);
    Manager().Setup();
    Manager().AppIsReady();
    Step(2);
    EXPECT_EQ(Logged("but service is not initiated."), 1);
    EXPECT_FALSE(Campaigns().Show("homeScreen"));

    // A location without a campaign has no properties.
    EXPECT_FALSE(Manager().GetNativeCampaign().As<OvraNativeCampaign>()->GetVideoProperties("lobby"));
}

}  // namespace
}  // namespace glitzway::tests

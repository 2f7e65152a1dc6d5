#include <gmock/gmock.h>

#include "bridge_fixture.h"
#include "engine/resources/resources.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/video/video_player.h"
#include "monetization/bridge/demo_components.h"
#include "monetization/bridge/services/android_permissions_wrapper.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

using Demos = BridgeTest;

TEST_F(Demos, TheCampaignBenchShowsTheTypedLocationOrTheHomeScreens) {
    PowerOn();
    // The test makes no Setup call. The template has to bring the SDK up by itself, which the
    // assertion below confirms.
    Instantiate(Resources::LoadTemplate("Demos/NativeCampaign"));
    Step(2);
    ASSERT_TRUE(Manager().NativeOvraStarted());
    TakeCalls();

    Tap("Show");
    Step(VideoPlayer::kPrepareFrames + 1);
    EXPECT_THAT(TakeCalls(),
                IsSupersetOf({R"(getProperties("homeScreen"))", R"(onShown("house.trailer", "homeScreen"))"}));
    Tap("Hide");
    EXPECT_THAT(TakeCalls(), Contains(R"(onHidden("house.trailer"))"));

    // With the field empty the bench used homeScreen. The typed name now replaces it, and as no
    // player stands at lobby the request ends in a log line.
    FindObjectOfType<InputField>()->SetText("lobby");
    Tap("Show");
    EXPECT_EQ(Logged("lobby there is no video player for this location in the scene."), 1);
}

TEST_F(Demos, TheCrashDemoLeavesItsCrumbsAndThenCrashes) {
    PowerOn();
    Spawn<OVRACrashToolDemo>();
    Manager().Setup();
    Manager().AppIsReady();
    Step(2);
    // Goes half a second past the demo's own delay, so the crash has happened whichever frame it
    // falls on.
    StepSeconds(OVRACrashToolDemo::kSecondsBeforeTheCrash + 0.5f);
    EXPECT_THAT(TakeCalls(), IsSupersetOf({HasSubstr("you'll see me in the crash description"),
                                           HasSubstr("waited 10 seconds !, not crashing, throwing null")}));
    // The crash is the expected result here. It is taken from the console as an uncaught error and
    // compared by its text.
    const std::vector<std::string> uncaught = Console().TakeUncaught();
    EXPECT_THAT(uncaught, ElementsAre(HasSubstr("empty reference")));
}

TEST_F(Demos, TheAttributionDemoReportsItsPurchaseAndThePermissionsWrapperJoinsItsNames) {
    PowerOn();
    Spawn<AppsFlyerDemoScript>();
    Step();
    EXPECT_THAT(TakeCalls(), Contains(R"(reportPurchase("555", "USD"))"));

    const Ref<AndroidPermissionsWrapper> permissions = AndroidPermissionsWrapper::Instance();
    ASSERT_TRUE(permissions);
    std::vector<std::pair<std::vector<std::string>, std::vector<bool>>> answers;
    permissions->OnRequestPermissionsResultEvent +=
        [&](const auto& names, const auto& granted) { answers.emplace_back(names, granted); };
    permissions->RequestPermissions({"CAMERA"});
    EXPECT_THAT(TakeCalls(), Contains(R"(requestPermissions("CAMERA"))"));
    // The answer is one string in which names and flags take turns. "a;true;b;False" splits into
    // the names a and b and the flags true and false, and the capital letter does no harm.
    permissions->OnRequestPermissionsResult("a;true;b;False");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_THAT(answers[0].first, ElementsAre("a", "b"));
    EXPECT_THAT(answers[0].second, ElementsAre(true, false));
}

}  // namespace
}  // namespace glitzway::tests

#include "engine/base/files.h"
#include "engine/graphics/bitmap.h"
#include "presentation/scenes/scene_loader_task.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::Gt;
using ::testing::Lt;

using Opening = GameTest;

TEST_F(Opening, LeadsToTheMapThroughTheLoadingScreenInAboutASecond) {
    const std::string loading = Play("wait-scene Load\ntexts");
    EXPECT_THAT(driver().steps(), AllOf(Gt(45), Lt(90)));
    EXPECT_THAT(loading, AllOf(ContainsRegex("[0-9]+%"), ContainsRegex("Swipe down|paparazzi|the gross|next to fans")));
    Play("wait-scene Map\nstep 2");
    EXPECT_FALSE(engine::GameObject::Find("LoadingPanel"));
}

/// Starts on the scene "Red". Each of its scenes is of one plain colour.
class SceneSwitch : public StageTest {
protected:
    SceneSwitch() {
        for (auto [name, color] : {std::pair{"Red", "#FF0000"}, {"Green", "#00FF00"}, {"Blue", "#0000FF"}}) {
            DefineScene(name, fmt::format(R"({{"Scene": {{"tag": "MainCamera", "SceneController": {{}},
                                              "Camera": {{"clear": "Color", "background": "{}"}}}}}})",
                                          color));
        }
        engine::Scenes::Load("Red");
        Step(3);
        scenes->SceneLoaded += [this](const std::string& name) { loaded += name; };
    }

    void SwitchWith(const std::string& transition, const std::string& scene) {
        auto effect = engine::Resources::LoadTemplate("Transitions/" + transition)->GetComponent<SceneTransition>();
        scenes->GetLoader(scene, effect, {})->Start();
    }

    engine::Bitmap Picture() {
        driver().SaveScreenshot(dataFolder / "frame.png");
        return engine::Bitmap::Decode(engine::ReadFile(dataFolder / "frame.png").value()).value();
    }

    std::string loaded;
    engine::Ref<SceneManager> scenes = Fetch<ISceneManager>().As<SceneManager>();
};

TEST_F(SceneSwitch, TakesRequestsInOrderAndAnswersARepeatAtOnce) {
    scenes->SwitchScene("Green");
    scenes->SwitchScene("Blue");
    scenes->SwitchScene("Blue");
    Step(2);
    EXPECT_EQ(loaded, "Blue");
    EXPECT_EQ(scenes->PendingLoad(), "Blue");
    AwaitScene("Blue");
    EXPECT_EQ(loaded, "BlueGreenBlue");
    EXPECT_EQ(scenes->PendingLoad(), std::nullopt);
}

TEST_F(SceneSwitch, CanBeAskedAgainAfterAPreloadActionThrew) {
    scenes->SwitchScene("Green", {core::EnumerableAction::CreateFromCall([] { throw std::runtime_error("broken"); })});
    Settle();
    EXPECT_EQ(loaded, "");
    scenes->SwitchScene("Green");
    AwaitScene("Green");
    EXPECT_EQ(loaded, "Green");
}

TEST_F(SceneSwitch, CutsShortAnOutStageThatOutlastsItsPatience) {
    scenes->sceneUnloadTimeout = 0.5f;
    engine::Resources::AddTemplate("Transitions/Slow", engine::ParseJson(R"(
        {"SceneFadeOutIn": {"transitionOutMinimalDuration": 60, "transitionInMinimalDuration": 0.1}})"));
    const int start = driver().steps();
    SwitchWith("Slow", "Green");
    AwaitScene("Green");
    EXPECT_LT(driver().steps() - start, 60);
}

TEST_F(SceneSwitch, FadeDarkensTheOldSceneAndThenLightsTheNew) {
    Picture();
    SwitchWith("Fade", "Green");
    Step(5);
    EXPECT_THAT(Picture().At(9, 9).ToColor().r, AllOf(Gt(0.2f), Lt(0.8f)));
    Play("wait-scene Green\nstep 4");
    EXPECT_THAT(Picture().At(9, 9).ToColor().g, AllOf(Gt(0.2f), Lt(0.8f)));
    AwaitScene("Green");
    EXPECT_EQ(Picture().At(9, 9).ToColor().g, 1);
}

TEST_F(SceneSwitch, CrossfadeMixesTheTwoScenes) {
    Picture();
    SwitchWith("Crossfade", "Green");
    Play("wait-scene Green\nstep 15");
    const engine::Color mixed = Picture().At(9, 9).ToColor();
    EXPECT_NEAR(mixed.r, 0.5f, 0.15f);
    EXPECT_NEAR(mixed.g, 0.5f, 0.15f);
}

TEST_F(SceneSwitch, IrisOpensTheNewSceneFromTheMiddle) {
    Picture();
    SwitchWith("Iris", "Green");
    Play("wait-scene Green\nstep 15");
    const engine::Bitmap halfway = Picture();
    EXPECT_EQ(halfway.At(9, 9).ToColor().r, 1);
    EXPECT_EQ(halfway.At(270, 480).ToColor().g, 1);
    AwaitScene("Green");
    EXPECT_EQ(Picture().At(9, 9).ToColor().g, 1);
}

}  // namespace
}  // namespace glitzway::tests

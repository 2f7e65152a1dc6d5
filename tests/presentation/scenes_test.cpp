#include <regex>
#include <set>

#include "drive/film.h"
#include "drive/sight.h"
#include "engine/base/files.h"
#include "engine/graphics/bitmap.h"
#include "engine/resources/resources.h"
#include "presentation/loading/level_loader.h"
#include "presentation/scenes/scene_loader_task.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/stage_test.h"
#include "screens/reveals/unlock_screen.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using ::testing::AllOf;
using ::testing::ContainsRegex;
using ::testing::Ge;
using ::testing::Gt;
using ::testing::Le;
using ::testing::Lt;
using ::testing::Not;

using Opening = GameTest;

TEST_F(Opening, LeadsToTheMapThroughTheLoadingScreenOnceTheFirstLaunchsTipHasBeenRead) {
    static const char kTip[] = "Swipe down in the air|If you stumble|Always ask for a piece|Run next to fans";
    const std::string loading = Play("wait-scene Load\ntexts");
    // The opening's own second, and the tip's two.
    EXPECT_THAT(driver().steps(), AllOf(Gt(165), Lt(200)));
    EXPECT_THAT(loading, AllOf(ContainsRegex("[0-9]+%"), ContainsRegex(kTip)));
    // The loading screen fades out over the map in a fifth of a second.
    Play("wait-scene Map\nstep 15");
    EXPECT_FALSE(engine::GameObject::Find("LoadingPanel"));

    // A later start goes on as soon as it can, with no tip.
    const int restarted = driver().steps();
    const std::string again = Play("restart\nwait-scene Load\ntexts");
    EXPECT_THAT(driver().steps() - restarted, AllOf(Gt(45), Lt(90)));
    EXPECT_THAT(again, AllOf(ContainsRegex("[0-9]+%"), Not(ContainsRegex(kTip))));
}

/// Each change of scene filmed frame by frame, as a player sees it: one continuous picture, with no frame of one colour
/// alone, no cut and a percentage that counts up; a tip only where it stays long enough to be read, and otherwise a
/// loading screen that is soon gone.
class SceneChange : public GameTest {
protected:
    /// The mean change of a pixel's parts from one frame to the next that reads as a cut, where a fade of a fifth of a
    /// second over the most different pictures stays below it.
    static constexpr float kCut = 0.1f;
    static constexpr int kMostPercentInAFrame = 10;
    /// Two seconds fully shown, and its fade in.
    static constexpr int kReadableTip = 129;
    /// A change with no tip to read leaves the screen within a quarter of a second of its loads, which the drive's
    /// clock does not count, so that the briefing's Play leads to the run in sight within half a second.
    static constexpr int kMostQuickChange = 24;

    enum class Tip { None, Readable };

    std::vector<drive::Frame> Film(std::string_view script) {
        const drive::Film film(driver());
        Play(script);
        return film.frames();
    }

    static void ExpectOneContinuousChange(const std::vector<drive::Frame>& frames, std::string_view change, Tip tip) {
        static const std::regex kPercent("([0-9]+)%");
        static const std::set<std::string, std::less<>> kTips{
            "Swipe down in the air to go down quickly",
            "If you stumble when the paparazzi are close, they'll catch you!",
            "Always ask for a piece of the gross, never the net!",
            "Run next to fans to increase your score multiplier!",
        };
        int tipFrames = 0, loadingFrames = 0, lastPercent = -1;
        for (const drive::Frame& frame : frames) {
            const std::string at = fmt::format("{}, frame {} of {}", change, frame.step, frame.scene);
            EXPECT_FALSE(frame.isBare()) << at << ": one colour alone";
            EXPECT_LT(frame.change, kCut) << at << ": a cut";
            tipFrames += std::ranges::any_of(frame.texts, [](const std::string& text) { return kTips.contains(text); });
            std::smatch percent;
            const auto shown = std::ranges::find_if(
                frame.texts, [&](const std::string& text) { return std::regex_match(text, percent, kPercent); });
            if (shown == frame.texts.end()) continue;
            ++loadingFrames;
            const int now = std::stoi(percent[1]);
            if (lastPercent >= 0) {
                EXPECT_THAT(now - lastPercent, AllOf(Ge(0), Le(kMostPercentInAFrame))) << at;
            }
            lastPercent = now;
        }
        EXPECT_GT(loadingFrames, 0) << change << ": no loading screen";
        if (tip == Tip::Readable) {
            EXPECT_GE(tipFrames, kReadableTip) << change << ": the loading screen's tip";
        } else {
            EXPECT_EQ(tipFrames, 0) << change << ": a tip that cannot be read";
            EXPECT_LE(loadingFrames, kMostQuickChange) << change << ": the loading screen";
        }
    }

    /// Within a scene a fade or a move of a third of a second changes less than this from one frame to the next, where
    /// a panel, a reveal or a view that comes or goes in one frame changes more.
    static constexpr float kCutInAScene = 0.15f;

    static void ExpectNoCut(const std::vector<drive::Frame>& frames, std::string_view what) {
        ASSERT_FALSE(frames.empty()) << what;
        for (const drive::Frame& frame : frames) {
            const std::string at = fmt::format("{}, frame {} of {}", what, frame.step, frame.scene);
            EXPECT_FALSE(frame.isBare()) << at << ": one colour alone";
            EXPECT_LT(frame.change, kCutInAScene) << at << ": a cut";
        }
    }
};

TEST_F(SceneChange, AFirstLaunchGoesFromTheOpeningToTheMapAndOnToItsFirstRunInOneContinuousPicture) {
    ExpectOneContinuousChange(Film("wait-scene Map\nstep 90"), "the opening to the first choice on the map",
                              Tip::Readable);
    ExpectOneContinuousChange(Film("tap Stella\nwait-scene Game\nstep 90"), "the first choice to the run", Tip::None);
}

TEST_F(SceneChange, ARunGoesFromTheBriefingsPlayAndBackToTheMapInOneContinuousPicture) {
    ComeBackWithACharacter();
    OpenBriefing(4);
    ExpectOneContinuousChange(Film("tap Play\nwait-scene Game\nstep 90"), "the briefing's Play to the run", Tip::None);
    Play("wait-text Roll under\nstep 5\nkey back\nstep 5");
    ExpectOneContinuousChange(Film("key back\nwait-scene Map\nstep 90"), "the pause's way out to the map", Tip::None);
}

TEST_F(SceneChange, TheFirstRunLeavesItsIntroWithAMoveThatGathersPace) {
    Play("wait-scene Map\nstep 90");
    ExpectNoCut(Film("tap Stella\nwait-scene Game\nstep 900"), "the first run's intro to the run");
}

TEST_F(SceneChange, AWonRunsResultComesOverTheCelebrationAndItsFameLevelGoesAwayOverTheResult) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "it films a whole run, drawing every frame, which the sanitizers slow past the test's time limit; "
                    "the release build's run of it checks the same fades";
#endif
    ComeBackWithACharacter();
    OpenLevel(1);
    ExpectNoCut(Film("autoplay\nwait-text Fame level up!\nstep 120\ntap Root/Panel/Continue\nstep 60"),
                "the celebration, the result and the fame level over it");
}

TEST_F(SceneChange, ARevealAPromptAndABriefingFadeInOverTheMapAndAwayFromIt) {
    ComeBackWithACharacter();
    Play("wait-scene Map\nstep 90");
    {
        const drive::Film film(driver());
        screens::UnlockScreen::Create()->UnlockBonusCurrency(data::CurrencyKey::SOFT, 500);
        Play("wait-text Collect\nstep 60\ntap Collect\nstep 60");
        ExpectNoCut(film.frames(), "a reveal over the map");
    }
    {
        const drive::Film film(driver());
        engine::Instantiate(engine::Resources::LoadTemplate("RateUs/RateUsPanel"));
        Play("wait-text Later\nstep 30\ntap Later\nstep 60");
        ExpectNoCut(film.frames(), "the rating prompt over the map");
    }
    ExpectNoCut(Film("step 30\ntap Level1\nwait-text Play\nstep 40\nkey back\nstep 60"),
                "a briefing opened and closed on the map");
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

using LoadingScreen = StageTest;

TEST_F(LoadingScreen, SaysSoWhenALoadFailsAndTriesAgainUntilItLoads) {
    // A scene that cannot be read for a while, as when the system is out of files.
    LevelLoader::LoadCustomScene("Far");
    Settle();
    EXPECT_TRUE(drive::IsTextVisible("Loading failed. Trying again..."));
    EXPECT_TRUE(LevelLoader::Loader->isCovering("Far"));

    DefineScene("Far", R"({"Scene": {"SceneController": {}}})");
    driver().WaitUntil([] { return engine::Scenes::activeName() == "Far" && !LevelLoader::Loader->isSwitching(); },
                       "the scene loaded at last, and the loading screen gone");
    EXPECT_FALSE(drive::IsTextVisible("Loading failed"));
}

}  // namespace
}  // namespace glitzway::tests

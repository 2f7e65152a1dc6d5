/*
 * Steps the fame bar and the level-up screen frame by frame and checks what they show at chosen
 * moments. The bar animates first: it fills, changes the level number and then opens the screen,
 * which has an entrance of its own before its button works. Some tests go through the bar, others
 * create the screen directly and call Show. Text is read from the scripted "texts" output, while
 * widths, scales and active flags are read from the scene.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "runner/progress/player_state_model.h"
#include "screens/config/title_config_model.h"
#include "screens/fame/fame_bar.h"
#include "screens/fame/fame_level_up_screen.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using tests::Fetch;

// Leaves the id at its default, as these screens are checked by currency and amount.
data::ItemConfigData Currency(std::string key, int quantity) {
    return {.quantity = quantity, .itemType = data::ItemType::Currency, .itemTypeKey = std::move(key)};
}

class FameScreens : public tests::GameTest {
protected:
    FameScreens() {
        Play("wait-scene Map");
        // The bar gets a canvas of its own, apart from what the map shows, and two frames to
        // settle before a test touches it.
        engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("FameCanvas");
        canvas->AddComponent<engine::Canvas>();
        bar = engine::Instantiate(engine::Resources::LoadTemplate("Fame/FameBar"), {.parent = canvas->transform()})
                  ->GetComponent<FameBar>();
        Play("step 2");
    }

    // Counts 60 frames to the second and drops any fraction: 0.4 s is 24 frames.
    void Seconds(float seconds) { driver().Step(static_cast<int>(seconds * 60)); }
    // The path starts at the bar. It must exist and carry a Text, since the result is dereferenced
    // unchecked.
    engine::Text& Find(std::string_view path) const {
        return *bar->transform().Find(path)->gameObject().GetComponent<engine::Text>();
    }
    float FillWidth() const {
        return engine::RectTransform::Of(bar->transform().Find("Bar/Fill")->gameObject()).size().x;
    }
    static engine::Ref<FameLevelUpScreen> Screen() { return engine::FindObjectOfType<FameLevelUpScreen>(); }

    engine::Ref<FameBar> bar;
};

TEST_F(FameScreens, ALevelGainedFillsTheBarThenNamesTheLevelThenOpensTheScreen) {
    const std::string title = Fetch<TitleConfigModel>()->GetTitle(2);
    // One level gained: the bar goes from half full at level 1 to a quarter full at level 2. The
    // waits below add up, so the checks fall at 0.4, 0.6, 1.2, 1.5 and 2.4 seconds after this
    // call.
    bar->LevelUp(1, 0.5f, 0.25f, 1, 2, title, "Seen once", {Currency("SOFT", 500), Currency("HARD", 5)});
    Seconds(0.4f);
    EXPECT_EQ(Find("Badge/Number").text(), "1");
    EXPECT_GT(FillWidth(), 0.8f * FameBar::kFullWidth);
    Seconds(0.2f);
    EXPECT_EQ(Find("Badge/Number").text(), "2");
    EXPECT_EQ(Find("Title").text(), title);
    // At 0.6 s the badge and title already name the new level, while the screen is still to come.
    EXPECT_FALSE(Screen());
    Seconds(0.6f);
    ASSERT_TRUE(Screen());
    Seconds(0.3f);
    EXPECT_NEAR(FillWidth(), 0.25f * FameBar::kFullWidth, 5);
    // The bar is at rest again: its glow is off, the flare has a width of 150 and the number is
    // back at its normal size.
    EXPECT_FALSE(bar->transform().Find("Bar/Fill/Edge")->gameObject().activeSelf());
    EXPECT_EQ(engine::RectTransform::Of(bar->transform().Find("Bar/Fill/Edge/Flare")->gameObject()).size().x, 150);
    EXPECT_EQ(bar->transform().Find("Badge/Number")->localScale(), engine::Vec3{1});

    Seconds(0.9f);
    EXPECT_THAT(Play("texts"), testing::AllOf(testing::HasSubstr(title), testing::HasSubstr("+0.5"),
                                              testing::HasSubstr("+500"), testing::HasSubstr("+5")));
    // The screen opened somewhere between 0.6 and 1.2 s, so at 2.4 s it has been up for 1.8 s at
    // most, short of its 2.1 s entrance.
    Play("tap Continue\nstep 2");
    EXPECT_TRUE(Screen()) << "the continue button waits for the entrance to end";
    // Three sparkles make the entrance 2.1 s long.
    Seconds(0.9f);
    Play("tap Continue\nstep 2");
    EXPECT_FALSE(Screen());
    // The static flag has to fall together with the screen, as it outlives the object.
    EXPECT_FALSE(FameLevelUpScreen::screenActive);
}

TEST_F(FameScreens, AStoppedLevelUpOpensNothingAndLeavesTheBarAtRest) {
    // A gain of two levels, stopped after 30 frames, while the animation is still under way.
    bar->LevelUp(2, 0.5f, 0.25f, 1, 3, "Walk-On", "", {});
    Seconds(0.5f);
    bar->StopLevelUp();
    const float width = FillWidth();
    // Three seconds is well past the time by which an undisturbed level-up has opened its screen,
    // so a step left running would show here.
    Seconds(3);
    EXPECT_FALSE(Screen());
    EXPECT_EQ(FillWidth(), width);
    EXPECT_EQ(bar->transform().Find("Badge/Number")->localScale(), engine::Vec3{1});
    EXPECT_FALSE(bar->transform().Find("Bar/Fill/Edge")->gameObject().activeSelf());
}

TEST_F(FameScreens, TheBackKeyClosesTheScreenDuringItsEntrance) {
    FameLevelUpScreen::Create()->Show(3, "Walk-On", "", {Currency("SOFT", 100), {.itemType = data::ItemType::Item}}, 2);
    Play("step 70");
    // Two levels at 0.5 each raise the multiplier by 1, written without decimals. The line end
    // keeps the "+100" of the coins from matching.
    EXPECT_THAT(Play("texts"), testing::HasSubstr("+1\n"));
    // The back key closes the screen at once, where the continue button would still be waiting.
    Play("key back\nstep 2");
    EXPECT_FALSE(Screen());
}

TEST_F(FameScreens, TheScreenListsTheMultipliersGainAndEachCurrencyGranted) {
    struct Case {
        int levels;
        std::vector<data::ItemConfigData> rewards;
        std::string_view lines;
    };
    // The multiplier grows by 0.5 a level, so three levels give +1.5. A reward that is not a
    // currency gets no line: in the second case "Continue" follows directly after the coins.
    const Case cases[] = {
        {1, {Currency("SOFT", 500), Currency("HARD", 5)}, "  +0.5\n  +500\n  +5\n"},
        {3, {Currency("SOFT", 2500), {.itemType = data::ItemType::Item}}, "  +1.5\n  +2,500\n  Continue"},
    };
    for (const auto& [levels, rewards, lines] : cases) {
        FameLevelUpScreen::Create()->Show(4, "Walk-On", "", rewards, levels);
        EXPECT_THAT(Play("step 70\ntexts"), testing::HasSubstr(lines)) << levels;
        Play("key back\nstep 2");
    }
}

TEST_F(FameScreens, ANumberSlappedTwiceComesToRest) {
    bar->LevelNumberSlap();
    Play("step 5");
    // The second slap lands five frames into the first, while the number is scaled and turned. It
    // must return to scale 1 and angle 0, not to the pose in which it was caught.
    bar->LevelNumberSlap();
    Play("step 40");
    EXPECT_EQ(bar->transform().Find("Badge/Number")->localScale(), engine::Vec3{1});
    EXPECT_EQ(bar->transform().Find("Badge/Number")->localEulerAngles(), engine::Vec3{0});
}

TEST_F(FameScreens, WithoutALevelTheBarFillsOnceWithItsGlowAndNothingOpens) {
    // Zero levels gained: the bar moves from 0.2 to 0.6 within level 4. The edge still glows at
    // 0.55 s, and by 2.05 s the bar has settled with the number unchanged.
    bar->LevelUp(0, 0.2f, 0.6f, 4, 0, "", "", {});
    Seconds(0.55f);
    EXPECT_TRUE(bar->transform().Find("Bar/Fill/Edge")->gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_EQ(Find("Badge/Number").text(), "4");
    EXPECT_NEAR(FillWidth(), 0.6f * FameBar::kFullWidth, 5);
    EXPECT_FALSE(Screen());
}

}  // namespace
}  // namespace glitzway::screens

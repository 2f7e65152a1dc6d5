/*
 * Checks the small widgets of the game's display one at a time, each on a scene object built from
 * a few lines of JSON. The tests wire the widget's fields by hand, then take turns between
 * stepping the engine and updating the widget, since most of these widgets are plain objects that
 * nothing else updates. The idle breaker is the exception: it sits on the model as a component and
 * runs with the engine's steps.
 */
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/types/type_registry.h"
#include "engine/ui/layout/rect_transform.h"
#include "screens/widgets/idle_breaker.h"
#include "screens/widgets/powerup_bar.h"
#include "screens/widgets/slide_element.h"
#include "support/engine_test.h"

namespace glitzway::screens {
namespace {

using engine::Ref;

class HudWidgets : public tests::EngineTest {
protected:
    Ref<engine::GameObject> Make(std::string_view name, std::string_view json) {
        return engine::Instantiate(DefineTemplate(name, json));
    }

    // Nothing is checked on the way, so the path must exist and its object must carry a
    // RectTransform.
    static Ref<engine::RectTransform> Rect(const Ref<engine::GameObject>& root, std::string_view path) {
        return root->transform().Find(path)->gameObject().GetComponent<engine::RectTransform>();
    }
};

TEST_F(HudWidgets, APowerupBarDrainsInGameTimeAndRefillsOnANewDuration) {
    auto root = Make("Bar", R"({"Canvas": {}, "children": {"Bar": {"Rect": {}, "children": {
        "Shine": {"Rect": {}}, "Fill": {"Rect": {"size": [320, 40]}}, "Icon": {"Rect": {}, "Image": {}}}}}})");
    PowerupBar bar;
    bar.rootPanel = Rect(root, "Bar");
    bar.shine = &Rect(root, "Bar/Shine")->transform();
    bar.bar = Rect(root, "Bar/Fill");
    bar.icon = root->transform().Find("Bar/Icon")->gameObject().GetComponent<engine::Image>();
    bar.SetDuration(10);
    bar.Show();

    // Plays that many seconds with one update after each step and returns what the last update
    // said, true meaning that the bar has run out.
    auto run = [&](float seconds) {
        bool empty = false;
        for (int frame = 0; frame < engine::TruncateToInt(seconds * engine::Time::kStepsPerSecond); ++frame) {
            Step();
            empty = bar.Update(90);
        }
        return empty;
    };
    EXPECT_FALSE(run(2));
    // Two of ten seconds are gone, and with them a fifth of the width: 320 * 2 / 10 = 64.
    EXPECT_NEAR(bar.bar->sizeDelta().x, 320 - 64, 0.5f);
    engine::Time::SetTimeScale(0);
    EXPECT_FALSE(run(3));
    // Three more seconds pass with game time stopped, and the width must not change.
    EXPECT_NEAR(bar.bar->sizeDelta().x, 320 - 64, 0.5f);
    EXPECT_NE(bar.shine->localEulerAngles().z, 0) << "the shine turns in real time";
    engine::Time::SetTimeScale(1);
    bar.SetDuration(10);
    // The full width is back at once, before any further update. The two runs below then end on
    // either side of the ten seconds, at 9.9 and 10.1.
    EXPECT_EQ(bar.bar->sizeDelta().x, 320);
    EXPECT_FALSE(run(9.9f));
    EXPECT_TRUE(run(0.2f));
}

TEST_F(HudWidgets, ABarOfAPowerupWithoutAPictureKeepsTheOneItShowedLast) {
    auto root = Make("Icon", R"({"Canvas": {}, "children": {"Icon": {"Rect": {}, "Image": {}}}})");
    using runner::PowerupType;
    // The member pointer picks which picture of a powerup's row this set is about, here the one
    // for the bar.
    PowerupIcons icons{&runner::PowerupKind::barIcon};
    const auto magnet = std::make_shared<engine::Sprite>(), shoes = std::make_shared<engine::Sprite>();
    icons.Set(PowerupType::MAGNET, magnet);
    icons.Set(PowerupType::SHOES, shoes);
    icons.Set(PowerupType::BUBBLE, std::make_shared<engine::Sprite>());
    EXPECT_EQ(icons.For(PowerupType::BUBBLE), nullptr) << "the bubble's row names no field for its bar";
    PowerupBar bar;
    bar.icon = root->transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    bar.SetType(PowerupType::MAGNET, icons);
    // There is no picture to be had for the bubble, so the magnet's stays; the shoes afterwards
    // show that the bar still takes a new one.
    bar.SetType(PowerupType::BUBBLE, icons);
    EXPECT_EQ(bar.icon->sprite(), magnet);
    bar.SetType(PowerupType::SHOES, icons);
    EXPECT_EQ(bar.icon->sprite(), shoes);
}

TEST_F(HudWidgets, ASlideElementMovesBetweenItsAnchorsAndSaysWhenItHasArrived) {
    auto root = Make("Slide", R"({"children": {"Panel": {"position": [0, 0, 0]},
        "Out": {"position": [100, 0, 0]}, "In": {"position": [0, 0, 0]}}})");
    SlideElement slide;
    slide.element.rootPanel = root->transform().Find("Panel")->gameObject().AddComponent<engine::RectTransform>();
    slide.inactiveAnchore = root->transform().Find("Out");
    slide.activeAnchore = root->transform().Find("In");
    slide.activateSpeed = slide.deactivateSpeed = 600;

    slide.Show();
    EXPECT_TRUE(slide.Update()) << "shown in place at once";
    slide.Hide();
    EXPECT_FALSE(slide.element.rootPanel->gameObject().activeSelf());
    // The panel was resting at the inner anchor when it was hidden. That the way in takes the full
    // 100 units shows that Activate starts it from the outer one.
    slide.Activate();
    EXPECT_TRUE(slide.element.rootPanel->gameObject().activeSelf());
    // Starts at 1 to count the update that ends the loop. 100 units at 600 a second take a sixth
    // of a second, which is ten updates at sixty a second.
    int updates = 1;
    for (; !slide.Update(); ++updates) Step();
    EXPECT_EQ(updates, 10) << "100 units at 600 a second";
    EXPECT_EQ(slide.element.rootPanel->transform().position(), engine::Vec3(0));
}

TEST_F(HudWidgets, AnIdleBreakerPlaysBreaksAsOftenAsItsChanceSays) {
    struct Case {
        int chance;
        bool breaks;
    };
    // Registered before the template below names the component in its JSON.
    engine::Types().AddComponents<IdleBreaker>();
    for (auto [chance, breaks] : {Case{100, true}, Case{-1, false}}) {
        // The doubled braces are literal ones for fmt; only the single pair takes the chance.
        // Equal intervals leave no randomness in the timing, and three seconds hold several waits
        // of half a second.
        auto model = Make("Model", fmt::format(R"({{"Animator": {{"controller": "Animators/Runner"}},
            "IdleBreaker": {{"animator": ".", "chanceToPlay": {}, "minInterval": 0.5, "maxInterval": 0.5}}}})",
                                               chance));
        bool broke = false;
        for (int frame = 0; frame < 3 * engine::Time::kStepsPerSecond; ++frame) {
            Step();
            // Gathered over all frames, since a break may have begun and ended before the last
            // one.
            broke |= model->GetComponent<engine::Animator>()->GetCurrentStateInfo().tag == "Breaker";
        }
        EXPECT_EQ(broke, breaks) << chance;
        engine::Destroy(model);
        Step();
    }
}

}  // namespace
}  // namespace glitzway::screens

/*
 * Exercises selection lists, the slot carousel, the colour fader and the dimmers that hold the
 * world still, each on a small stage described in JSON. A test shows its stage, takes references
 * to the components on it, then taps, drags or switches objects and steps the game before looking
 * at the result. Objects are looked up by name while they are active, and the references are kept
 * for when they are not.
 */
#include "engine/graphics/camera.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/widgets/toggle.h"
#include "presentation/panels/panel.h"
#include "presentation/stage_test.h"
#include "presentation/widgets/screen_aids.h"
#include "presentation/widgets/slot_slider.h"
#include "presentation/widgets/toggle_view_lists.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using List = SelectionViewList<engine::Component, std::any, std::string>;

/// Its parameter is the kind of list, and what makes an item of it selectable.
class SelectionLists : public StageTest, public ::testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    // Builds the same list for either parameter: the selector's members are spliced into the
    // item's template, and the class name becomes the component's key. Doubled braces are fmt's
    // escape for single ones in the JSON.
    SelectionLists() {
        const auto& [listClass, selector] = GetParam();
        engine::Resources::AddTemplate(
            "Item", engine::ParseJson(fmt::format(R"({{"Rect": {{"size": 200}}, "Image": {{}}, {}}})", selector)));
        Show(fmt::format(R"({{"Canvas": {{"Canvas": {{}}, "children": {{"List": {{
            "Rect": {{"size": [600, 200]}}, "Layout": {{"align": "left"}},
            "{}": {{"prefabData": {{"itemPrefabPath": "Item"}}}}}}}}}}}})",
                         listClass));
        list = Get<List>("List");
        // Notes the index the list reports while the event is being raised, so selections also
        // shows that the index is already up to date by then.
        list->ToggleSelectedEvent += [this](auto) { selections += std::to_string(list->SelectedIndex()); };
        list->SetItems({0, 1, 2});
        Step(2);
    }

    // Items are 200 canvas units wide and lie 100 pixels apart on the screen, so indices 0, 1 and
    // 2 are tapped at x 170, 270 and 370. The list aligns left, which keeps item 0 at 170 even
    // when it is the only one.
    void TapItem(int index) { driver().Tap({170 + 100 * index, 480}); }
    /// A digit for each item: 1 when it shows as selected.
    std::string Lit() const {
        std::string lit;
        for (const auto& item : list->sceneObjectList) {
            auto toggle = item->GetComponent<engine::Toggle>();
            // An item carries one of two kinds of toggle, depending on the parameter; without an
            // engine Toggle it must have a GoToggle.
            lit += (toggle ? toggle->isOn() : item->GetComponent<GoToggle>()->IsOn()) ? '1' : '0';
        }
        return lit;
    }

    engine::Ref<List> list;
    std::string selections;
};

TEST_P(SelectionLists, SelectOneItemAtATime) {
    EXPECT_EQ(Lit(), "000");
    TapItem(0);
    TapItem(2);
    EXPECT_EQ(Lit(), "001");
    // The false selects without raising the event, so no 1 appears in selections. Index 7 does not
    // exist: even with true it raises nothing and leaves item 1 selected.
    list->SelectItemByIndex(1, false);
    list->SelectItemByIndex(7, true);
    EXPECT_EQ(Lit(), "010");
    TapItem(0);
    EXPECT_EQ(selections, "020");
    // Tapping the selected item again does not deselect it.
    TapItem(0);
    EXPECT_EQ(Lit(), "100");
    list->ResetSelected();
    EXPECT_EQ(Lit(), "000");
}

TEST_P(SelectionLists, KeepTheirSelectionStraightWhenItemsGo) {
    TapItem(2);
    // The selected item moves from index 2 to 1 and stays selected. Neither this nor the
    // replacement of the items below raises the event, as selections ends as "20", the two taps
    // alone.
    list->RemoveItemAt(0);
    EXPECT_EQ(list->SelectedIndex(), 1);
    list->SetItems({0});
    EXPECT_EQ(list->SelectedIndex(), -1);
    Step(2);
    TapItem(0);
    EXPECT_EQ(Lit(), "1");
    EXPECT_EQ(selections, "20");
}

// The list's class name also serves as the test's suffix, so it has to be unique and made of
// characters that GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Both, SelectionLists,
                         ::testing::Values(SelectionLists::ParamType{"ToggleViewList", R"("Toggle": {})"},
                                           SelectionLists::ParamType{"GoToggleViewList",
                                                                     R"("Button": {}, "GoToggle": {})"}),
                         [](const auto& test) { return test.param.first; });

using Carousel = StageTest;

TEST_F(Carousel, FollowsADragAndSettlesOnTheNearestSlot) {
    Show(R"json({
        "Row": {"SlotSlider": {"characterSlider": "Row", "slider": "Row", "feelGoodScroller": "View"}},
        "Canvas": {"Canvas": {}, "children": {"View": {
            "Rect": {"size": [1000, 400]}, "HitCatcher": {},
            "ScrollView": {"content": "Panel", "horizontal": true, "vertical": false},
            "FeelGoodScroller": {"scrollPanel": "Panel", "center": "View"},
            "EventTrigger": {"beginDrag": ["SetDragging(true)"],
                             "endDrag": ["SetDragging(false)"]},
            "children": {"Panel": {"Rect": {"size": [3000, 400]}}}}}}})json");
    SlotSlider& slider = Get<SlotSlider>("Row");
    slider.CreateSlots(4);
    // Waits three seconds for the scroller to come to rest, then expects the slot in the middle at
    // 1.25 times its size and the next one at normal size. The modulo makes slot 0 the neighbour
    // of slot 3.
    auto expectCentred = [&](int slot) {
        Step(180);
        EXPECT_NEAR(slider.slots()[slot]->position().x, 0, 0.01f) << slot;
        EXPECT_NEAR(slider.slots()[slot]->localScale().x, 1.25f, 0.01f) << slot;
        EXPECT_NEAR(slider.slots()[(slot + 1) % 4]->localScale().x, 1, 0.01f) << slot;
    };
    Play("drag 400 480 175 480 40");
    expectCentred(2);
    // Drags more than twice as far as before, 470 pixels against 225, yet ends one slot on,
    // because slot 3 is the last.
    Play("drag 500 480 30 480 10");
    expectCentred(3);
    slider.feelGoodScroller().SlideToNode(1);
    // With four slots the indices end at 3, so this request is ignored and the slide to slot 1
    // carries on.
    slider.feelGoodScroller().SlideToNode(4);
    expectCentred(1);
}

using Fader = StageTest;

TEST_F(Fader, GivesEachStepAnEqualShareOfItsDurationByColour) {
    Show(R"({"Canvas": {"Canvas": {}, "children": {"Veil": {"Rect": {}, "Image": {}}}}})");
    ColorFader fader;
    // Taken once, before the loop: after a fade the veil can no longer be found by name, so a
    // second lookup would have nothing to work on.
    fader.image = Get<engine::Image>("Veil");
    fader.rootPanel = Get<engine::RectTransform>("Veil");
    // The two seconds are divided by the number of colours, but there is one change fewer than
    // colours. Two colours make one change of 1 s, 60 frames; three make two of 2/3 s, 80 frames;
    // none or one leaves nothing to fade.
    for (auto [colorCount, expectedFrames] : {std::pair{0, 0}, {1, 0}, {2, 60}, {3, 80}}) {
        std::vector<engine::Color> colors{engine::kWhite, engine::kBlack, engine::kWhite};
        colors.resize(colorCount);
        fader.SetupFader(2, colors, false);
        fader.Activate();
        const int start = driver().steps();
        // The fader is a plain local object, so the wait's condition is what advances it, and
        // Update returns true when the fade is over.
        driver().WaitUntil([&] { return fader.Update(); }, "the fade");
        EXPECT_NEAR(driver().steps() - start, expectedFrames, 2) << colorCount;
        EXPECT_FALSE(engine::GameObject::Find("Veil"));
    }
}

using Dimmers = StageTest;

/// The world stands still behind a dimmer, and so does what its graphic has behind it, for as long as the dimmer
/// shows; a world that something else holds still stays so when the dimmer goes.
TEST_F(Dimmers, HoldTheWorldBehindThemStillWhileTheyShow) {
    Show(R"({"World": {"tag": "MainCamera", "Camera": {}},
             "Canvas": {"Canvas": {}, "children": {"Dimmer": {"Rect": {}, "Image": {}, "StillWorldBehind": {}}}}})");
    engine::Camera& world = Get<engine::Camera>("World");
    engine::Image& dimmer = Get<engine::Image>("Dimmer");
    EXPECT_TRUE(world.still);
    EXPECT_TRUE(dimmer.holdsWhatIsBehind());
    dimmer.gameObject().SetActive(false);
    Step();
    EXPECT_FALSE(world.still);
    EXPECT_FALSE(dimmer.holdsWhatIsBehind());

    // Now the test itself holds the world, and a dimmer that comes and goes must not release a
    // hold it did not take.
    world.still = true;
    dimmer.gameObject().SetActive(true);
    Step();
    dimmer.gameObject().SetActive(false);
    Step();
    EXPECT_TRUE(world.still) << "held by another";
}

/// The run's result comes while the victory's own camera shows the scene, and the world's comes back after it; and a
/// dimmer that outlasts the one that held the world holds it on.
TEST_F(Dimmers, HoldAWorldThatComesOrIsLetGoWhileTheyShow) {
    Show(R"({"World": {"tag": "MainCamera", "Camera": {}},
             "Canvas": {"Canvas": {}, "children": {
                 "Result": {"active": false, "Rect": {}, "Image": {}, "StillWorldBehind": {}},
                 "Modal": {"active": false, "Rect": {}, "Image": {}, "StillWorldBehind": {}}}}})");
    engine::Camera& world = Get<engine::Camera>("World");
    // With its camera disabled, the world is not there to be held when the dimmer appears; it has
    // to be caught when it comes back.
    world.SetEnabled(false);
    // Reached through the canvas's transform, because the object is still inactive.
    engine::GameObject& result = engine::GameObject::Find("Canvas")->transform().Find("Result")->gameObject();
    result.SetActive(true);
    Step();
    world.SetEnabled(true);
    Step();
    EXPECT_TRUE(world.still) << "came after the dimmer";

    engine::GameObject& modal = engine::GameObject::Find("Canvas")->transform().Find("Modal")->gameObject();
    // Shown before the first dimmer goes, with no step between, so the world passes from one to
    // the other without being let go.
    modal.SetActive(true);
    result.SetActive(false);
    Step();
    EXPECT_TRUE(world.still) << "let go by the first dimmer while the second shows";
    modal.SetActive(false);
    Step();
    // The last dimmer frees the world, so it did not mistake the first one's hold for somebody
    // else's.
    EXPECT_FALSE(world.still);
}

}  // namespace
}  // namespace glitzway::tests

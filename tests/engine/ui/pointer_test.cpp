/*
 * Plays presses, drags, taps and typing into small scenes and checks which control answers, in
 * what order, and which must stay silent. Most tests attach listeners that add to one shared list,
 * so a single comparison covers both the calls that were made and those that were not. The cases
 * run from single buttons through scrolling, toggles and text fields to immediate controls, which
 * are drawn by code and have to share the pointer with the canvases.
 */
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/pointer/event_trigger.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"
#include "ui_test.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using testing::ElementsAre;

class UiPointer : public UiTest {
protected:
    // Listeners are added, not replaced, and belong to the button found at this moment, so a test
    // that shows a new scene has to call this again.
    void Hear(std::string name) {
        Get<Button>(name).onClick += [this, name] { heard.push_back(name); };
    }

    std::vector<std::string> heard;
};

TEST_F(UiPointer, AButtonClicksOnlyWhenPressedAndReleasedOverItEvenWithTimeStopped) {
    Show(R"J({"Play": {"Button": {"onClick": "Note.SetActive(false)"}, "Rect": {"size": 200},
                      "children": {"Face": {"Image": {}}}}, "Note": {}})J");
    Time::SetTimeScale(0);
    Hear("Play");
    // The button covers 100 pixels about the middle. The first drag is pressed on it and released
    // outside, the second the other way round, and neither is a click.
    Drag(kMiddle, {10, 10}, 2);
    Drag({10, 10}, kMiddle, 2);
    EXPECT_THAT(heard, ElementsAre());

    // This listener destroys the button whose click is still being reported, so the click must
    // survive losing its sender. It was added after the one from Hear, which has noted the click
    // by then.
    Get<Button>("Play").onClick += [] {
        EXPECT_FALSE(Named("Note").activeSelf()) << "content's calls come first";
        DestroyImmediate(Ref(Named("Play")));
    };
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("Play"));
    EXPECT_TRUE(IsPointerOverUi()) << "the tap must not fall through to the world";
    // The button is gone now, so this tap finds nothing under it, which also shows that the answer
    // above was not left over from an earlier frame.
    Tap(kMiddle);
    EXPECT_FALSE(IsPointerOverUi());
}

TEST_F(UiPointer, APressThatStraysFurtherThanAFiftiethOfTheScreensWidthIsNoClickEvenBackOverItsButton) {
    struct Case {
        std::string_view what;
        float out;  // in fiftieths of the screen's width
        bool back, clicks;
    };
    const Case cases[] = {
        {"a tap", 0, false, true},
        {"a slip", 0.7f, false, true},
        {"a slip and back", 0.9f, true, true},
        {"a short scroll", 1.3f, false, false},
        {"a scroll that comes back", 3, true, false},
        {"a long scroll", 10, false, false},
    };
    for (const int width : {540, 1080}) {
        // The product comes first and divides evenly, giving heights of 960 and 1920.
        Screen::Resize(width, width * 16 / 9);
        for (const auto& [what, out, back, clicks] : cases) {
            Show(R"({"Buy": {"Rect": {"size": [1000, 1000]}, "Image": {}, "Button": {}}})");
            heard.clear();
            Hear("Buy");
            const Vec2 middle = Screen::size() / 2.f;
            // The limit grows with the screen: a fiftieth is 10.8 pixels at a width of 540 and
            // 21.6 at 1080. At 540 a slip of 0.9 strays 9.72 pixels and still clicks, while 1.3
            // strays 14.04 and does not. Even the longest move, 108 pixels, stays on the button,
            // which reaches 250 pixels from the middle, so distance alone decides.
            const Vec2 far = middle + Vec2(0, out * Input::kScrollSlop * static_cast<float>(width));
            Press(middle);
            // The sixth move reaches the far point exactly, so a press that comes back has really
            // been that far out.
            for (int frame = 1; frame <= 6; ++frame) Move(Lerp(middle, far, frame / 6.f));
            Release(back ? middle : far);
            EXPECT_EQ(heard.size(), clicks ? 1 : 0) << what << " at " << width;
        }
    }
    // Later tests count on this size in their pixel positions.
    Screen::Resize(540, 960);
}

TEST_F(UiPointer, TheTopmostReachableGraphicGetsTheTap) {
    struct Case {
        std::string_view what;
        std::function<void()> change;
        std::vector<std::string> heard;
    };
    // A button that is disabled or not interactable still takes the tap and keeps it from Back, so
    // nothing is heard. Only a group that lets rays through, a mask or a scale that leaves no
    // area, or a change of order opens the way to Back. Being invisible does not: at zero alpha
    // Front still clicks.
    const Case cases[] = {
        {"later sibling", [] {}, {"Front"}},
        {"reordered", [] { Named("Group").transform().SetAsFirstSibling(); }, {"Back"}},
        {"not interactable", [] { Get<Button>("Front").SetInteractable(false); }, {}},
        {"disabled", [] { Get<Button>("Front").SetEnabled(false); }, {}},
        {"group not interactable", [] { Get<CanvasGroup>("Group").SetInteractable(false); }, {}},
        {"group lets rays through", [] { Get<CanvasGroup>("Group").SetBlocksRaycasts(false); }, {"Back"}},
        {"faded out", [] { Get<CanvasGroup>("Group").SetAlpha(0); }, {"Front"}},
        {"masked away",
         [] {
             // A negative width leaves the mask no area, so nothing inside it can be hit.
             Get<RectTransform>("Group").SetSize({-10, 100});
         },
         {"Back"}},
        {"scaled to nothing", [] { Named("Front").transform().SetLocalScale({}); }, {"Back"}},
        {"flat",
         [] {
             // A zero depth scale leaves the matrix without an inverse although the rectangle
             // looks unchanged, so the hit test must not depend on inverting it.
             Named("Front").transform().SetLocalScale({1, 1, 0});
         },
         {"Front"}},
    };
    for (const Case& example : cases) {
        // The label comes last, above both buttons, and must not take the tap in any of the cases.
        Show(R"({"Back": {"Button": {}, "HitCatcher": {}}, "Group": {"CanvasGroup": {}, "Mask": {},
            "children": {"Front": {"Button": {}, "Image": {}, "Rect": {}}}}, "Label": {"Text": {"text": "Hi"}}})");
        heard.clear();
        Hear("Back");
        Hear("Front");
        example.change();
        Tap(kMiddle);
        EXPECT_EQ(heard, example.heard) << example.what;
    }
}

TEST_F(UiPointer, ATriggerHearsAWholeDragInOrder) {
    Show(R"({"Pad": {"EventTrigger": {}, "HitCatcher": {}}})");
    std::string order;
    // The type is captured by value because the loop goes on changing it, and it picks the letter
    // for its event: d for down, u for up, c for click, and [, - and ] for the start, steps and
    // end of a drag.
    for (int type = 0; type < 6; ++type)
        Get<EventTrigger>("Pad").On(EventTriggerType(type)) += [&order, type](auto&) { order += "duc[-]"[type]; };
    // Three pixels are within the slop of 10.8, so this drag counts as a click and gives "duc".
    // The next one goes 100 pixels in two moves and gives "d[--u]", with the release heard before
    // the end of the drag.
    Drag(kMiddle, kMiddle + Vec2(3, 0), 1);
    Drag(kMiddle, kMiddle + Vec2(100, 0), 2);
    EXPECT_EQ(order, "ducd[--u]") << "a drag is no click";
}

TEST_F(UiPointer, AListScrollsGlidesAndSpringsBackWithoutClickingItsRows) {
    Show(R"({"View": {"Rect": {"size": [600, 800]}, "Mask": {},
        "ScrollView": {"content": "Row", "verticalScrollbar": "Bar"}, "children": {
            "Row": {"Rect": {"anchor": "stretch-top", "size": [0, 3200]}, "Button": {}, "Image": {}},
            "Bar": {"Rect": {"anchor": "stretch-right", "size": [40, 0]}, "Image": {}, "Scrollbar": {"handle": "Handle"},
                    "children": {"Handle": {"Image": {}}}}}}})");
    Hear("Row");
    const ScrollView& view = Get<ScrollView>("View");
    const auto scrolled = [&] { return view.content().anchoredPosition().y; };
    // The view shows 800 of 3200 units, so the handle takes a quarter of the bar's 400 pixels. It
    // starts at the top, from 580 to 680.
    EXPECT_THAT(Pixels("Handle"), ElementsAre(400, 580, 20, 100));

    // Pulling down at the top of the list drags it past its end, so the offset goes negative until
    // the spring brings it back to exactly zero.
    Drag(kMiddle, kMiddle - Vec2(0, 100), 5);
    EXPECT_LT(scrolled(), -20);
    StepSeconds(2);
    EXPECT_EQ(scrolled(), 0);

    // A hundred pixels are 200 units, and the glide after the release carries the list beyond 400.
    // The 50 pixels sideways must have no effect.
    Drag(kMiddle, kMiddle + Vec2(50, 100), 10);
    EXPECT_NEAR(scrolled(), 200, 25);
    StepSeconds(4);
    EXPECT_GT(scrolled(), 400);
    EXPECT_EQ(view.velocity(), Vec2(0));
    EXPECT_EQ(view.content().anchoredPosition().x, 0);
    EXPECT_THAT(heard, ElementsAre());

    // The handle has moved with the list, so its place is read anew. The target lies below the
    // bar's lower end at 280, and the list stops at its limit of 3200 - 800 = 2400.
    Drag(ScreenRectOf(Named("Handle"))->center(), {410, 100}, 3);
    EXPECT_FLOAT_EQ(scrolled(), 2400);
    Tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("Row"));
}

TEST_F(UiPointer, AGroupKeepsOneToggleOnAndReportsEveryChange) {
    Show(R"({"Tabs": {"ToggleGroup": {}, "children": {
        "A": {"Toggle": {"group": "Tabs", "isOn": true, "on": "Tick"}, "Image": {}, "Rect": {"anchor": "left"},
              "children": {"Tick": {}}},
        "B": {"Toggle": {"group": "Tabs"}, "Image": {}, "Rect": {"anchor": "right"}}}}})");
    for (std::string name : {"A", "B"})
        Get<Toggle>(name).onValueChanged += [this, name](bool isOn) { heard.push_back(name + (isOn ? "+" : "-")); };

    // The toggle that goes off reports before the one that comes on, giving "A-" and "B+". The
    // second tap on B would leave the group with none on, so it changes nothing and reports
    // nothing.
    Tap("B");
    EXPECT_FALSE(Named("Tick").activeSelf());
    Tap("B");
    // A change from code keeps the group's rule and is reported like a tap, adding "B-" and "A+".
    Get<Toggle>("A").SetIsOn(true);
    Get<ToggleGroup>("Tabs").SetAllowSwitchOff(true);
    Tap("A");
    EXPECT_THAT(heard, ElementsAre("A-", "B+", "B-", "A+", "A-"));
    EXPECT_FALSE(Get<ToggleGroup>("Tabs").FirstActiveToggle());
}

TEST_F(UiPointer, AFieldTakesTypingOnlyWhileFocused) {
    Show(R"({"Name": {"InputField": {"label": "Label", "characterLimit": 4}, "Image": {}, "Rect": {},
                      "children": {"Label": {"Text": {}}}}})");
    Get<InputField>("Name").onEndEdit += [this](const std::string& text) { heard.push_back(text); };
    // Typed text reaches the field in the frame that follows, hence the step.
    const auto type = [&](std::string text) { input().Type(text), Step(); };

    type("lost");
    Tap("Name");
    // The backspace removes the second é whole, although it is two bytes long, and leaves three
    // characters.
    type("Zoéé\b");
    Tap("Name");
    // The y fills the limit of four characters, the s is dropped, and the line break ends the
    // edit, so the rest goes nowhere. The second tap on the focused field has not ended the edit,
    // or "Zoé" would have been heard first.
    type("ys\nlost");
    EXPECT_EQ(Get<Text>("Label").text(), "Zoéy");
    Tap("Name");
    type("\b\b");
    // A tap outside the field ends the edit too and reports what is left.
    Tap(Vec2(5, 5));
    EXPECT_THAT(heard, ElementsAre("Zoéy", "Zo"));
}

struct Uploader : Behaviour {
    void OnGUI() override {
        uploads += Gui::Button({{200, 450}, {140, 60}}, "UPLOAD");
        // The control is handed its state and returns the new one, so the result has to be stored
        // for the toggle to keep its value.
        isVerbose = Gui::Toggle({{0, 0}, {140, 60}}, isVerbose, "Verbose");
    }

    int uploads = 0;
    bool isVerbose = false;
};

TEST_F(UiPointer, ImmediateControlsLieOverTheGameAndUnderTheSystem) {
    ShowScene(R"({"Advert": {"active": false, "Canvas": {"mode": "System"}, "Image": {}},
        "Game": {"Canvas": {"order": 50}, "Button": {}, "Image": {}, "children": {
            "Play": {"Text": {"text": "<color=#ff0000>Play</color>"}, "Rect": {"anchor": "top"}},
            "Unseen": {"Text": {"text": "Unseen"}, "Rect": {"at": [5000, 0]}}}}})");
    Hear("Game");
    const Ref<Uploader> uploader = Spawn<Uploader>();
    const auto reachable = [] {
        std::vector<std::string> texts;
        for (const VisibleText& text : VisibleTexts()) texts.push_back(TapReaches(text) ? text.text : "covered");
        return texts;
    };
    Step();
    Tap(kMiddle);
    Tap(Vec2(20, 20));
    // The extra frames run OnGUI again and must not count the same tap twice.
    Step(3);
    EXPECT_EQ(uploader->uploads, 1);
    EXPECT_TRUE(uploader->isVerbose);
    // The text off the screen is not listed, and the colour tags are not part of what is read.
    EXPECT_THAT(reachable(), ElementsAre("Play", "UPLOAD", "Verbose"));

    Named("Advert").SetActive(true);
    Step();
    Tap(kMiddle);
    EXPECT_EQ(uploader->uploads, 1);
    // The game's button lies under both taps on the middle, but the first went to the immediate
    // button and the second to the advert.
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(reachable(), ElementsAre("covered", "covered", "covered"));
    EXPECT_THAT(Canvas::All(), ElementsAre(Ref(Get<Canvas>("Game"))));
}

}  // namespace
}  // namespace glitzway::tests

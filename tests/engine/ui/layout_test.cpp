/*
 * Checks where rectangles end up on the screen: each test builds a scene from JSON, changes it
 * through transforms, parents, screen size or content, and compares pixel rectangles given as
 * left, bottom, width and height. The screen is mostly 540 by 960, where one canvas unit is half a
 * pixel, so the expected numbers are half of those in the JSON. Tests that change a laid-out scene
 * call Step before they read the pixels.
 */
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui_test.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPlaceRectanglesOnTheScreen) {
    struct Case {
        std::string_view rect;
        std::array<int, 4> pixels;
    };
    // An anchor also sets the pivot unless one is given: the top-left box hangs from its own
    // corner, so its top is at 960 - 40 / 2 = 940 and its bottom at 890. Margins run left, bottom,
    // right, top: 20 and 60 units leave 540 - 10 - 30 = 500 pixels of width, 40 and 80 leave 960 -
    // 20 - 40 = 900 of height.
    for (auto [rect, pixels] : {
             Case{R"({"size": [200, 100]})", {220, 455, 100, 50}},
             {R"({"anchor": "top-left", "at": [20, -40], "size": [200, 100]})", {10, 890, 100, 50}},
             {R"({"anchor": "bottom", "pivot": [0.5, 0.5], "at": [0, 100], "size": 100})", {245, 25, 50, 50}},
             {R"({"anchor": "stretch", "margin": [20, 40, 60, 80]})", {10, 20, 500, 900}},
             {R"({"anchor": "stretch-top", "margin": [20, 0], "size": [0, 200]})", {10, 860, 520, 100}},
             {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25]})", {270, 0, 270, 240}},
         }) {
        Show(fmt::format(R"({{"Plain": {{"children": {{"Box": {{"Image": {{}}, "Rect": {}}}}}}}}})", rect));
        EXPECT_EQ(Pixels("Box"), pixels) << rect;
    }
}

TEST_F(UiLayout, ChildrenFollowTheirParentsSizeFromWhereverTheTransformMovedThem) {
    Show(R"({"Panel": {"active": false, "Rect": {"size": [400, 200]}, "children": {
        "Fill": {"Image": {}},
        "Badge": {"Rect": {"anchor": "top-right", "size": 50}}}}})");
    // The panel is inactive, and sizes must be right all the same, without a frame in between.
    EXPECT_EQ(Get<RectTransform>("Fill").size(), Vec2(400, 200));

    Named("Badge").transform().SetLocalPosition({190, 100, 0});
    // The panel's top right corner is at (200, 100) from its middle, so a badge moved to (190,
    // 100) is 10 units left of its anchor. Resizing to 600 by 100 puts the corner at (300, 50),
    // and the same offset gives (290, 50).
    EXPECT_EQ(Get<RectTransform>("Badge").anchoredPosition(), Vec2(-10, 0));
    Get<RectTransform>("Panel").SetSize({600, 100});
    EXPECT_EQ(Named("Badge").transform().localPosition(), Vec3(290, 50, 0));
    EXPECT_EQ(Get<RectTransform>("Fill").size(), Vec2(600, 100));

    // The copy must take over the moved and resized state, not the values that the JSON gave.
    const Ref<GameObject> copy = Instantiate(Ref(Named("Panel")));
    EXPECT_EQ(copy->transform().Find("Badge")->localPosition(), Vec3(290, 50, 0));
    EXPECT_EQ(copy->GetComponent<RectTransform>()->size(), Vec2(600, 100));
}

TEST_F(UiLayout, ANewParentKeepsThePlaceOnScreenOrThePlaceAtTheAnchors) {
    Show(R"({"Slot": {"Rect": {"anchor": "bottom-left", "size": 200}, "children": {"Icon": {"Image": {}}}},
             "Cover": {"Rect": {"anchor": "stretch"}}})");
    Named("Icon").transform().SetParent(Named("Cover").transform(), Keep::WorldPose);
    // The icon filled a slot of 200 units, which is 100 pixels, and keeps that place although its
    // new parent covers the whole screen.
    EXPECT_THAT(Pixels("Icon"), ElementsAre(0, 0, 100, 100));

    const auto bar = DefineTemplate("Bar", R"({"Rect": {"anchor": "stretch-top", "at": [0, -20], "size": [0, 100]}})");
    // Here the anchors and offsets are kept and measured against the new parent: the bar's top is
    // 10 pixels below 960, and its 50 pixels of height put its bottom at 900.
    Instantiate(bar)->transform().SetParent(Named("Cover").transform(), Keep::LocalPose);
    const auto popup = DefineTemplate("Popup", R"({"Canvas": {}})");
    Instantiate(popup)->transform().SetParent(Named("Slot").transform(), Keep::LocalPose);
    Step();
    EXPECT_THAT(Pixels("Bar"), ElementsAre(0, 900, 540, 50));
    // A canvas placed under another rectangle fills that rectangle, not the screen.
    EXPECT_THAT(Pixels("Popup"), ElementsAre(0, 0, 100, 100));
}

// A canvas that a canvas above it comes to hold stops being a root, and is one again once that one has gone, or once
// it is moved out from under it, as soon as that is asked.
TEST_F(UiLayout, ACanvasIsARootWhileNoCanvasHoldsIt) {
    ShowScene(R"({"Frame": {"children": {"Inner": {"Canvas": {}}}}, "Other": {"Canvas": {}}})");
    const Canvas& inner = Get<Canvas>("Inner");
    EXPECT_TRUE(inner.isRoot());
    const Ref<Canvas> above = Named("Frame").AddComponent<Canvas>();
    EXPECT_FALSE(inner.isRoot());
    // The component is destroyed but its object stays, so Inner keeps its parent and only loses
    // the canvas above it.
    Destroy(Ref<Component>(above));
    Step();
    EXPECT_TRUE(inner.isRoot());
    Named("Inner").transform().SetParent(Named("Other").transform(), Keep::LocalPose);
    EXPECT_FALSE(inner.isRoot());
    Named("Inner").transform().SetParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(inner.isRoot());
}

TEST_F(UiLayout, CanvasesCoverTheScreenAtAnySizeAndThroughAMovingCamera) {
    for (std::string_view lens : {R"({"orthographic": true})", R"({"fieldOfView": 40})"}) {
        // The pass before leaves the screen at 360 by 640, so each starts again from the full
        // size.
        Screen::Resize(540, 960);
        ShowScene(fmt::format(R"({{"Eye": {{"Camera": {}}}, "Canvas": {{"Canvas": {{"mode": "Camera", "camera": "Eye"}},
            "children": {{"Box": {{"Image": {{}}, "Rect": {{"anchor": "top-right", "size": 300}}}}}}}}}})",
                              lens));
        Screen::Resize(360, 640);
        Named("Eye").transform().SetPosition({5, 3, -2});
        Named("Eye").transform().SetEulerAngles({30, 70, 0});
        Step();
        // At 360 pixels of width a unit is a third of a pixel, so 300 units make 100 pixels and
        // the corner box starts at (360 - 100, 640 - 100). The two hit tests below fall 5 pixels
        // to either side of its left edge.
        EXPECT_THAT(Pixels("Box"), ElementsAre(260, 540, 100, 100)) << lens;
        EXPECT_TRUE(HitTestUi({265, 545})) << lens;
        EXPECT_FALSE(HitTestUi({255, 545})) << lens;
    }
}

TEST_F(UiLayout, RowsColumnsAndGridsLineUpTheirActiveChildren) {
    struct Case {
        std::string_view direction;
        std::array<int, 4> list, last;
    };
    // The list shrinks only along its direction. Three children in a row take 10 + 100 + 20 + 100
    // + 20 + 100 + 10 = 360 units, or 180 pixels, while the height stays at 200. The column takes
    // 10 + 3 * 60 + 2 * 20 + 10 = 240 units of height, and the grid's two rows take 160. In the
    // grid C opens the second row, which holds only while the inactive child takes no cell.
    for (auto [direction, list, last] : {Case{"Row", {0, 760, 180, 200}, {125, 925, 50, 30}},
                                         {"Column", {0, 840, 200, 120}, {5, 845, 50, 30}},
                                         {"Grid", {0, 880, 200, 80}, {5, 885, 50, 30}}}) {
        Show(fmt::format(R"({{"List": {{"Rect": {{"anchor": "top-left", "size": 400}},
            "Layout": {{"direction": "{}", "columns": 2, "spacing": 20, "padding": 10, "align": "top-left", "fit": true}},
            "children": {{"A": {{"Rect": {{"size": [100, 60]}}}}, "Gone": {{"Rect": {{}}}},
                          "B": {{"Rect": {{"size": [100, 60]}}}}, "C": {{"Rect": {{"size": [100, 60]}}}}}}}}}})",
                         direction));
        Named("Gone").SetActive(false);
        Step();
        EXPECT_EQ(Pixels("List"), list) << direction;
        EXPECT_EQ(Pixels("C"), last) << direction;
    }
}

TEST_F(UiLayout, ARowMakesRoomForAGrowingNumber) {
    Show(R"({"Price": {"Layout": {"fit": true}, "Rect": {}, "children": {
        "Amount": {"Text": {"text": "5", "fitWidth": true}, "Rect": {}}, "Coin": {"Rect": {}}}}})");
    const int before = Pixels("Coin")[0];
    Get<Text>("Amount").SetText("5,000,000");
    Step();
    EXPECT_GT(Pixels("Coin")[0], before + 30);
    // The text must widen its rectangle and push the coin along, neither shrinking its letters nor
    // wrapping.
    EXPECT_EQ(Get<Text>("Amount").Arranged().size(), 48);
    EXPECT_EQ(Get<Text>("Amount").Arranged().lineCount(), 1);
}

}  // namespace
}  // namespace glitzway::tests

#include "engine/ui/widgets/button.h"
#include "presentation/gestures/zefo_touch_kit.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using Gestures = StageTest;

TEST_F(Gestures, AreToldApartByTimeAndDistance) {
    std::string heard;
    ZefoTouchKit& kit = ZefoTouchKit::instance();
    kit.tapGestureEvent += [&](auto) { heard += "tap "; };
    kit.swipeGestureEvent += [&](auto, float, SwipeDirection way) { heard += fmt::format("swipe{} ", int(way)); };
    kit.DragGestureStartEvent += [&](auto) { heard += "( "; };
    kit.DragGestureEndEvent += [&](auto, auto, float) { heard += ")"; };
    kit.LongpressGestureStartEvent += [&](auto) { heard += "hold "; };
    kit.LongpressGestureEndEvent += [&](auto, float) { heard += "held "; };
    Step();
    EXPECT_EQ(kit.GetAverageX(), 0);

    const std::pair<const char*, const char*> cases[] = {
        {"tap 200 400", "tap "},
        {"drag 200 400 202 400 6", "( tap )"},
        {"drag 200 400 200 400 18", "( hold held )"},
        {"drag 300 400 100 430 12", "( swipe1 )"},
        {"drag 100 400 300 430 12", "( swipe2 )"},
        {"drag 200 400 230 600 12", "( swipe4 )"},
        {"drag 200 400 230 200 12", "( swipe5 )"},
        {"drag 200 400 200 200 40", "( )"},
    };
    for (const auto& [command, expected] : cases) {
        Play(command);
        EXPECT_EQ(std::exchange(heard, ""), expected) << command;
    }
}

TEST_F(Gestures, ADragAcrossABlockedButtonIsNoClick) {
    Show(R"({"Canvas": {"Canvas": {}, "children": {
        "Buy": {"Rect": {"size": 800}, "Image": {}, "Button": {}, "ButtonBlocker": {}}}}})");
    int clicks = 0;
    Get<engine::Button>("Buy").onClick += [&] { ++clicks; };
    Play("drag 200 480 340 480 20\nstep 2");
    EXPECT_EQ(clicks, 0);
    Play("drag 200 480 200 480 6\nstep 2");
    EXPECT_EQ(clicks, 1);

    engine::DestroyImmediate(engine::GameObject::Find("Buy"));
    EXPECT_NO_THROW(Play("drag 200 480 340 480 20"));
}

}  // namespace
}  // namespace glitzway::tests

#include "engine/input/input_queue.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace glitzway::engine {
namespace {

/// The pointer over the next frames: its state and x for each.
std::string Frames(InputQueue& queue, int count) {
    std::string seen;
    for (int i = 0; i < count; ++i) {
        queue.BeginFrame();
        const ButtonState pointer = queue.frame().pointer;
        const char* state = pointer.down ? "down" : pointer.held ? "held" : pointer.up ? "up" : "off";
        seen += fmt::format("{}:{} ", state, queue.frame().position.x);
    }
    return seen;
}

TEST(InputQueue, SpreadsAFlickWithinOneFrameOverEnoughFramesToBeASwipe) {
    InputQueue queue;
    queue.Press({100, 0});
    queue.Move({130, 0});
    queue.Release({200, 0});
    queue.Move({500, 0});
    EXPECT_EQ(Frames(queue, 4), "down:100 held:150 up:200 off:500 ");
}

TEST(InputQueue, KeepsQuickClicksApartAndDoesNotTurnASlipIntoAFlick) {
    InputQueue queue;
    queue.Press({100, 0});
    queue.Release({102, 0});
    queue.Press({300, 0});
    queue.Release({300, 0});
    EXPECT_EQ(Frames(queue, 5), "down:100 up:102 down:300 up:300 off:300 ");
}

TEST(InputQueue, HandsEachEventToTheFrameOfItsTime) {
    InputQueue queue;
    queue.SetEventTime(1.0);
    queue.PressKey(KeyCode::Space);
    queue.ReleaseKey(KeyCode::Space);
    queue.SetEventTime(2.0);
    queue.Type("é");

    std::string seen;
    for (const double time : {0.5, 1.0, 1.5, 1.9, 2.0, 2.5}) {
        queue.SetFrameTime(time);
        queue.BeginFrame();
        const ButtonState space = queue.frame().keys[static_cast<std::size_t>(KeyCode::Space)];
        seen += fmt::format("{}{}{},", space.down ? "down" : "", space.up ? "up" : "", queue.frame().typedText);
    }
    EXPECT_EQ(seen, ",down,up,,é,,");
}

}  // namespace
}  // namespace glitzway::engine

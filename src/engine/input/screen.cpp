/*
 * One shared size in pixels sits behind all of these functions, and the aspect and dpi are
 * computed from it on each call, so a Resize shows in the next read.
 */
#include "engine/input/screen.h"

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

constexpr float kPhoneWidthInInches = 2.7f;

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

}  // namespace

int Screen::width() {
    return Static<ScreenSize>().width;
}

int Screen::height() {
    return Static<ScreenSize>().height;
}

Vec2 Screen::size() {
    return {width(), height()};
}

float Screen::aspect() {
    // Vec2 holds floats, so 540 by 960 gives 0.5625 rather than an integer division's 0.
    return size().x / size().y;
}

float Screen::dpi() {
    // At the default width this is 540 / 2.7 = 200.
    return size().x / kPhoneWidthInInches;
}

void Screen::Resize(int width, int height) {
    // At least 1 each way, so that aspect() never divides by zero.
    Static<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace glitzway::engine

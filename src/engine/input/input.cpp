/*
 * Answers questions about input from the current `InputFrame` of the static `InputQueue`, and
 * keeps no state of its own.
 */
#include "engine/input/input.h"

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/input/input_queue.h"
#include "engine/input/screen.h"

namespace glitzway::engine {
namespace {

const InputFrame& Frame() {
    return Static<InputQueue>().frame();
}

ButtonState Key(KeyCode key) {
    // The three key methods all come through here, so this one check covers them.
    if (!IsPlayerKey(key) && !Application::isDebugBuild()) return {};
    return Frame().keys[static_cast<std::size_t>(key)];
}

}  // namespace

bool Input::pointerDown() {
    return Frame().pointer.down;
}

bool Input::pointerHeld() {
    return Frame().pointer.held;
}

bool Input::pointerUp() {
    return Frame().pointer.up;
}

Vec2 Input::pointerPosition() {
    return Frame().position;
}

Vec2 Input::pointerDelta() {
    return Frame().delta;
}

bool Input::pointerStrayed() {
    // `held` is already false in the frame of the release, so `up` is asked as well. On a screen
    // 1000 pixels wide the slop is 20, so 25 has strayed and 15 has not.
    return (pointerHeld() || pointerUp()) &&
           Frame().farthestFromPress > kScrollSlop * static_cast<float>(Screen::width());
}

int Input::touchCount() {
    return pointerHeld() || pointerUp() ? 1 : 0;
}

bool Input::GetKeyDown(KeyCode key) {
    return Key(key).down;
}

bool Input::GetKey(KeyCode key) {
    return Key(key).held;
}

bool Input::GetKeyUp(KeyCode key) {
    return Key(key).up;
}

const std::string& Input::typedText() {
    return Frame().typedText;
}

}  // namespace glitzway::engine

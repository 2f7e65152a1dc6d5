#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/input/keys.h"

namespace glitzway::engine {

/// What the player does in this frame. There is one pointer: the first finger, or the mouse with its left button.
/// It never goes down and up in the same frame, nor does a key; it is held in the frame of its press and not in
/// that of its release.
class Input {
public:
    static constexpr char kBackspace = '\b';
    static constexpr char kReturn = '\n';
    /// How far a tap may slip, as a share of the screen's width: a few millimetres on a phone.
    static constexpr float kScrollSlop = 1.f / 50;

    static bool pointerDown();
    static bool pointerHeld();
    static bool pointerUp();
    /// In pixels from the bottom left of the screen.
    static Vec2 pointerPosition();
    /// How far the pointer has moved since the last frame; zero in the frame of a press.
    static Vec2 pointerDelta();
    /// Whether the present press, or the one released in this frame, has at any time been further than
    /// `kScrollSlop` from where it went down. Such a press is a scroll or a swipe, never a tap or a click.
    static bool pointerStrayed();
    /// 1 from the frame of the press to that of the release, else 0.
    static int touchCount();

    /// Keys that are not the player's (see `IsPlayerKey`) read as untouched outside a development build.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// The UTF-8 typed in this frame, in any build, with `kBackspace` and `kReturn` where those were pressed.
    static const std::string& typedText();
};

}  // namespace glitzway::engine

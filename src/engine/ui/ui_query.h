#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

/// What the player sees of the interface and can reach in it. Everything is in screen pixels from the bottom left, and
/// nothing needs a frame to have been drawn.
namespace glitzway::engine {

class Camera;
class GameObject;

struct VisibleText {
    /// Without markup.
    std::string text;
    /// Around the letters, cut to what masks and the screen's edges leave.
    Rect rect;
    /// Empty for an immediate-mode control.
    Ref<GameObject> object;
};

struct UiHit {
    explicit operator bool() const { return object || control; }

    /// The object of the topmost graphic that stops the pointer, and the camera that shows it.
    Ref<GameObject> object;
    Ref<const Camera> camera;
    /// The nearest object from there upwards that takes presses, such as a button.
    Ref<GameObject> receiver;
    /// Set instead of all these when an immediate-mode control is on top.
    std::optional<Rect> control;
};

/// Back to front, with those that lie under a panel.
std::vector<VisibleText> VisibleTexts();
/// The part of an object's rectangle that is on screen; none when it is hidden, faded out or in no canvas.
std::optional<Rect> ScreenRectOf(const GameObject& object);

/// What a press would meet.
UiHit HitTestUi(Vec2 pixel);
/// Whether a tap there goes to the control that the object is or belongs to. With no control: whether nothing covers
/// it.
bool TapReaches(const GameObject& object, Vec2 pixel);
/// The same for the middle of a text.
bool TapReaches(const VisibleText& text);

/// Whether the pointer, from the frame of its press to that of its release, is over something that stops it. The
/// answer stands for the whole frame, even if a click has closed what was there.
bool IsPointerOverUi();

}  // namespace glitzway::engine

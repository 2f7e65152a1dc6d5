/*
 * Input reports are stored with their event time, and BeginFrame turns those that are due into one
 * frame's view of the pointer, keys and text. It applies them strictly in order and stops at the
 * first that is not yet due or that Apply refuses. That report stays at the front for the next
 * frame and holds back everything behind it, keys and text included. The pointer position runs on
 * two tracks, the real one and the one the frame shows, which differ only during a flick.
 */
#include "engine/input/input_queue.h"

#include <algorithm>

namespace glitzway::engine {
namespace {

/// In pixels. Less than this is a hand that slips while clicking, which must not grow into a swipe.
constexpr float kShortestFlick = 12;

// Returns true when the report is used up, even if the button already was in that state, so a
// repeated press makes no second `down`. Returns false when the button has already changed this
// frame, so each press and each release gets a frame of its own.
bool Change(ButtonState& button, bool held) {
    if (button.held == held) return true;
    if (button.down || button.up) return false;
    button = {.down = held, .held = held, .up = !held};
    return true;
}

}  // namespace

void InputQueue::Press(Vec2 position) {
    _reports.push_back({_eventTime, Kind::Press, position});
}

void InputQueue::Move(Vec2 position) {
    _reports.push_back({_eventTime, Kind::Move, position});
}

void InputQueue::Release(Vec2 position) {
    Move(position);
    _reports.push_back({_eventTime, Kind::Release});
}

void InputQueue::PressKey(KeyCode key) {
    _reports.push_back({.time = _eventTime, .kind = Kind::PressKey, .key = key});
}

void InputQueue::ReleaseKey(KeyCode key) {
    _reports.push_back({.time = _eventTime, .kind = Kind::ReleaseKey, .key = key});
}

void InputQueue::Type(std::string_view text) {
    _reports.push_back({.time = _eventTime, .kind = Kind::Type, .text = std::string(text)});
}

// Clears the one-frame edges and text but keeps `held`, which lasts until a release is applied.
void InputQueue::BeginFrame() {
    _frame.pointer.down = _frame.pointer.up = false;
    for (ButtonState& key : _frame.keys) key.down = key.up = false;
    _frame.typedText.clear();

    auto next = _reports.begin();
    while (next != _reports.end() && next->time <= _frameTime && Apply(*next)) ++next;
    _reports.erase(_reports.begin(), next);

    // For a press at x = 100 released at x = 120, successive frames show 100 with `down`, 110
    // while held, and 120 with `up`. `_frame.position` must still be the previous frame's here.
    const Vec2 shown = IsFlick() ? Lerp(_frame.position, _position, 0.5f) : _position;
    // A press may land far from the last position, and that jump must not count as a drag.
    _frame.delta = _frame.pointer.down ? Vec2() : shown - _frame.position;
    _frame.position = shown;
    if (_frame.pointer.down) _frame.pressPosition = shown;
    _frame.farthestFromPress =
        _frame.pointer.down ? 0 : std::max(_frame.farthestFromPress, glm::distance(shown, _frame.pressPosition));
    _movedSincePress = !_frame.pointer.down && (_movedSincePress || _frame.delta != Vec2());
}

bool InputQueue::Apply(const Report& report) {
    ButtonState& pointer = _frame.pointer;
    switch (report.kind) {
        case Kind::Press:
            if (!Change(pointer, true)) return false;
            _position = report.position;
            return true;
        case Kind::Move:
            // Keeps the press and release frames at the exact position of their own report.
            if (pointer.down || pointer.up) return false;
            _position = report.position;
            return true;
        // Waits while a flick is pending, so that a frame with the button still held shows the
        // halfway point first.
        case Kind::Release: return !IsFlick() && Change(pointer, false);
        case Kind::PressKey: return Change(_frame.keys[static_cast<std::size_t>(report.key)], true);
        case Kind::ReleaseKey: return Change(_frame.keys[static_cast<std::size_t>(report.key)], false);
        case Kind::Type: _frame.typedText += report.text; return true;
    }
    return true;
}

// True only for the first movement after a press: once a frame has shown one, `_movedSincePress`
// turns this off and the position catches up in full.
bool InputQueue::IsFlick() const {
    return _frame.pointer.held && !_frame.pointer.down && !_movedSincePress &&
           glm::distance(_frame.position, _position) >= kShortestFlick;
}

}  // namespace glitzway::engine

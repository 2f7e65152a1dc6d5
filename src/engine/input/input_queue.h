#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/keys.h"

namespace glitzway::engine {

/// The pointer or a key, as one frame sees it.
struct ButtonState {
    bool down = false;
    bool held = false;
    bool up = false;
};

struct InputFrame {
    ButtonState pointer;
    Vec2 position;
    Vec2 delta;
    /// Where the present press went down, and the farthest it has been from there since, in pixels.
    Vec2 pressPosition;
    float farthestFromPress = 0;
    std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> keys;
    std::string typedText;
};

/// Holds what the window, or a script, reports until the frame that it belongs to; `Input` reads the result.
///
/// The game tells gestures by comparing one frame with the next, so the queue slows down what is too quick for
/// that: a press and its release never share a frame, and a flick moves over at least two.
class InputQueue {
public:
    /// The time of the events reported from now on, in seconds of any clock.
    void SetEventTime(double time) { _eventTime = time; }
    /// Later events are left for later frames. Until this is called, every event is due at once.
    void SetFrameTime(double time) { _frameTime = time; }

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void Type(std::string_view text);

    void BeginFrame();
    const InputFrame& frame() const { return _frame; }

private:
    enum class Kind { Press, Move, Release, PressKey, ReleaseKey, Type };
    struct Report {
        double time;
        Kind kind;
        Vec2 position;
        KeyCode key = KeyCode::None;
        std::string text;
    };

    /// False when the report has to wait for the next frame.
    bool Apply(const Report& report);
    bool IsFlick() const;

    std::vector<Report> _reports;
    double _eventTime = 0;
    double _frameTime = std::numeric_limits<double>::infinity();
    InputFrame _frame;
    /// Where the pointer really is; the frame lags behind it during a flick.
    Vec2 _position;
    bool _movedSincePress = false;
};

}  // namespace glitzway::engine

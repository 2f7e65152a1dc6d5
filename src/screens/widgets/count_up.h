#pragma once

#include <string>

namespace glitzway::screens {

/// A number that counts from one value to another in equal steps, one step a frame. The step is the ceiling of the
/// distance over the frames that `seconds` take at 60 a second, so it takes about that long whatever the time scale,
/// and it lands on the target on the step that reaches or passes it. Counting down, or to where it stands already,
/// lands on the first step.
class CountUp {
public:
    CountUp() = default;
    CountUp(int from, int to, float seconds);

    /// One frame on; answers whether it stands on the target now.
    bool Step();
    /// Lands on the target at once.
    void Finish() { _value = _target; }

    int value() const { return _value; }
    int target() const { return _target; }
    bool done() const { return _value == _target; }
    /// The value as the screens write a count, "5,357", in the same form on every step as on the last.
    std::string text() const { return Text(_value); }
    static std::string Text(int value);

private:
    int _value = 0, _target = 0, _increment = 0;
};

}  // namespace glitzway::screens

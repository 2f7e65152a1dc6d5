/*
 * Steps a number towards its target by a whole increment fixed at construction.
 */
#include "screens/widgets/count_up.h"

#include <cmath>

#include "engine/base/text.h"

namespace glitzway::screens {
namespace {

/// A count assumes the game's fixed step.
constexpr float kFramesPerSecond = 60;

}  // namespace

CountUp::CountUp(int from, int to, float seconds) : _value(from), _target(to) {
    const float frames = seconds * kFramesPerSecond;
    // From 0 to 1000 in 1 second, 1000 / 60 rounds up to 17, so step 59 reaches 1003 and lands on
    // 1000. Without frames, one step covers the whole distance.
    _increment = frames > 0 ? static_cast<int>(std::ceil(static_cast<float>(to - from) / frames)) : to - from;
}

bool CountUp::Step() {
    _value += _increment;
    // An increment of zero or less would never climb to the target, so it lands at once.
    if (_value < _target && _increment > 0) return false;
    _value = _target;
    return true;
}

std::string CountUp::Text(int value) {
    return engine::GroupedText(value);
}

}  // namespace glitzway::screens

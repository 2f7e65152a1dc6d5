/*
 * Maps a share of time to a share of the way, settling both ends before the switch so that the
 * curves see only what lies between.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace glitzway::engine {
namespace {

/// Overshoots by a tenth of the way.
constexpr float kBack = 1.70158f;

// Negative until t passes kBack / (kBack + 1), about 0.63: at 0.5 it gives about -0.09.
float BackIn(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut: return std::sin(t * kPi / 2);
        case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
        case Ease::BackIn: return BackIn(t);
        case Ease::BackOut: return 1 - BackIn(1 - t);
    }
    return t;
}

}  // namespace glitzway::engine

/*
 * Reduces an angle to at most one turn and keeps its sign.
 */
#include "util/numbers/geometry.h"

namespace glitzway::util {

float GeomUtils::ClampDegrees(float angle) {
    constexpr float kTurn = 360;
    if (!std::isfinite(angle) || angle == 0) return 0;
    float rest = std::fmod(angle, kTurn);
    // Whole turns end at a full turn and not at 0: 720 gives 360 and -720 gives -360, while 370
    // gives 10.
    return rest == 0 ? std::copysign(kTurn, angle) : rest;
}

}  // namespace glitzway::util

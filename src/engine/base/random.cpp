/*
 * Turns a 64-bit counter into repeatable integers and floats, with one shared stream kept as an
 * engine static. A draw advances the state once, except from an empty integer range, so the order
 * of calls shapes later results.
 */
#include "engine/base/random.h"

#include <cmath>

#include "engine/base/statics.h"

namespace glitzway::engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the span between distant ints overflows an int.
    auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, so the highest step divides to exactly 1 and `max` can be
    // reached.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

RandomStream& Random() {
    return Static<RandomStream>();
}

}  // namespace glitzway::engine

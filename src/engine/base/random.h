#pragma once

#include <cstdint>

namespace glitzway::engine {

/// A stream of random numbers that is the same for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// Including both ends.
    float Range(float min, float max);
    float Value() { return Range(0.f, 1.f); }

private:
    std::uint64_t _state;
};

/// The stream that the game's rules draw from. Effects keep streams of their own, so that looks never change a run.
RandomStream& Random();

}  // namespace glitzway::engine

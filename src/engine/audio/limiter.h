#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace glitzway::engine {

struct LimiterShape {
    /// Past this, a mix with several loud sounds would be heard as clipped by some converters.
    float ceilingDecibels = -1.5f;
    /// How soon the sound comes back after a peak: slow enough not to pump a mix, quick enough not to duck what
    /// follows.
    float releaseSeconds = 0.12f;
    int channels = 2;
};

/// Keeps every sample of a stream at or under a ceiling, however many sounds pile up, and leaves it untouched when it
/// already is. It looks a little ahead, so that the gain glides down before a peak instead of cutting it, and glides
/// back once the peak has passed; all channels share that gain. The stream comes out delayed by that look.
class Limiter {
public:
    Limiter(int sampleRate, const LimiterShape& shape = {});

    /// The channels' samples of each frame in turn, limited in place.
    void Process(std::span<float> frames);

    std::size_t delayFrames() const { return _lookahead; }

private:
    std::size_t _channels;
    float _ceiling;
    float _release;
    std::size_t _lookahead;
    /// The frames not yet sent out, and the gain that each of the window's frames needs, in rings.
    std::vector<float> _delayed;
    std::vector<float> _needed;
    std::vector<float> _lowest;
    std::size_t _slot = 0;
    double _lowestSum;
    float _gain = 1;
};

}  // namespace glitzway::engine

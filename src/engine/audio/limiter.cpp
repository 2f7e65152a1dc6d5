#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace glitzway::engine {
namespace {

/// Long enough for the gain to glide down to a peak without a click, short enough not to be heard as a delay.
constexpr float kLookaheadSeconds = 0.0015f;

}  // namespace

Limiter::Limiter(int sampleRate, const LimiterShape& shape)
    : _channels(static_cast<std::size_t>(shape.channels)),
      _ceiling(std::pow(10.f, shape.ceilingDecibels / 20)),
      _release(1 - std::exp(-1 / (shape.releaseSeconds * static_cast<float>(sampleRate)))),
      _lookahead(static_cast<std::size_t>(kLookaheadSeconds * static_cast<float>(sampleRate))),
      _delayed(_channels * (_lookahead + 1)),
      _needed(_lookahead + 1, 1.f),
      _lowest(_lookahead + 1, 1.f),
      _lowestSum(static_cast<double>(_lookahead + 1)) {}

void Limiter::Process(std::span<float> frames) {
    const std::size_t window = _lookahead + 1;
    for (std::size_t i = 0; i + _channels <= frames.size(); i += _channels) {
        const std::span<float> frame = frames.subspan(i, _channels);
        float loudest = 0;
        for (float sample : frame) loudest = std::max(loudest, std::abs(sample));
        _needed[_slot] = loudest > _ceiling ? _ceiling / loudest : 1.f;
        // The lowest gain that any frame still in the window needs, averaged over the window: each frame that leaves
        // it was in every one of those windows, so it gets at most what it needs, and the gain moves smoothly.
        const float lowest = std::ranges::min(_needed);
        _lowestSum += lowest - _lowest[_slot];
        _lowest[_slot] = lowest;
        const auto glided = static_cast<float>(_lowestSum / static_cast<double>(window));
        _gain = std::min(glided, _gain + (1 - _gain) * _release);

        // The frame that came in a look ago goes out, from the slot after the one that the new frame takes.
        std::ranges::copy(frame, _delayed.begin() + static_cast<std::ptrdiff_t>(_slot * _channels));
        _slot = (_slot + 1) % window;
        for (std::size_t channel = 0; channel < _channels; ++channel) {
            frame[channel] = _delayed[_slot * _channels + channel] * _gain;
        }
    }
}

}  // namespace glitzway::engine

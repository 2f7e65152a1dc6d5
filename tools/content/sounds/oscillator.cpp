/*
 * Reads the chosen wave at a phase between 0 and 1, then moves the phase on by hertz /
 * kSampleRate. Noise leaves the phase unused and steps its own random state.
 */
#include "content/sounds/oscillator.h"

#include <cmath>
#include <numbers>

#include "content/sounds/samples.h"

namespace glitzway::content::sounds {
namespace {

float Wrap(float phase) {
    return phase - std::floor(phase);
}

/// What turns a jump at phase 0 into a two-sample curve.
float EdgeCorrection(float phase, float step) {
    // At phase 0 this is -1, which lifts the saw from -1 to 0, where both sides of the jump meet.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

}  // namespace

float Oscillator::Next(float hertz, float shift) {
    const float step = hertz / kSampleRate;
    const float phase = Wrap(_phase + shift);
    _phase = Wrap(_phase + step);
    switch (_wave) {
        case Wave::Sine: return std::sin(2 * std::numbers::pi_v<float> * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
        case Wave::Saw: return Saw(phase, step);
        // The slopes of two saws half a cycle apart cancel: at phase 0.25 this is -0.5 - 0.5 = -1.
        case Wave::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
        case Wave::Noise: return NextNoise();
    }
    return 0;
}

float Oscillator::NextNoise() {
    // A state of 0 would stay 0; the constructor's `| 1` rules that out.
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<float>(_noise) / 2147483648.f - 1;
}

}  // namespace glitzway::content::sounds

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/samples.h"

namespace glitzway::content::sounds {

/// A two-pole state-variable filter, which stays stable however fast its cut-off is swept.
class Filter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    /// The resonance at which the low and high outputs have no peak.
    static constexpr float kFlat = 0.707f;

    void Tune(float hertz, float resonance) {
        _gain = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / kSampleRate, 0.0002f, 0.45f));
        _damping = 1 / std::max(resonance, 0.1f);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output Process(float input) {
        const float band = _scale * (_first + _gain * (input + kAgainstDenormals - _second));
        const float low = _second + _gain * band;
        _first = 2 * band - _first;
        _second = 2 * low - _second;
        return {low, band * _damping, input - _damping * band - low};
    }

private:
    static constexpr float kAgainstDenormals = 1e-15f;

    float _gain = 0;
    float _damping = 1;
    float _scale = 1;
    float _first = 0;
    float _second = 0;
};

}  // namespace glitzway::content::sounds

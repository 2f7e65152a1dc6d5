#pragma once

#include <cstdint>

#include "engine/types/enum_names.h"

namespace glitzway::content::sounds {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

inline void DescribeEnum(engine::EnumNames<Wave>& names) {
    names.InOrder({"sine", "triangle", "saw", "square", "noise"});
}

/// Makes a wave sample by sample, with the edges of saw and square rounded so that high notes stay clean.
/// Its noise is the same for the same seed.
class Oscillator {
public:
    explicit Oscillator(Wave wave, uint32_t seed = 1) : _wave(wave), _noise(seed * 2654435761u | 1) {}

    /// `shift` moves the phase, in cycles, for this sample alone.
    float Next(float hertz, float shift = 0);

private:
    float NextNoise();

    Wave _wave;
    float _phase = 0;
    uint32_t _noise;
};

}  // namespace glitzway::content::sounds

/*
 * Builds echoes from a copy of the sound, padded with silence for the tail and stripped of its
 * lows. Six feedback delays run side by side on that input and are summed; three diffusers then
 * smear the sum one after another.
 */
#include "content/sounds/room.h"

#include <array>
#include <cmath>

#include "content/sounds/filter.h"

namespace glitzway::content::sounds {
namespace {

// Delays in samples. They are primes, so that no two trains of echoes fall together.
constexpr std::array<size_t, 6> kWalls{1031, 1171, 1303, 1459, 1597, 1753};
constexpr std::array<size_t, 3> kDiffusers{499, 313, 149};
constexpr size_t kSideOffset = 36;
constexpr float kDiffusion = 0.6f;
/// How much of the treble a wall swallows.
constexpr float kDamping = 0.35f;
constexpr float kLowestEcho = 220;
constexpr float kAgainstDenormals = 1e-15f;

void AddWallEchoes(const Samples& input, Samples& output, size_t delay, float seconds) {
    // Each trip round the line loses enough to reach a thousandth (-60 dB) after `seconds`. For
    // 0.5 seconds and a delay of 1031 samples the factor is about 0.72.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / (seconds * kSampleRate));
    Samples line(delay);
    float dulled = 0;
    for (size_t i = 0, slot = 0; i < input.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        // The slot is read before it is overwritten, so it holds what went in `delay` samples ago.
        output[i] += line[slot] / kWalls.size();
        dulled = line[slot] + (dulled - line[slot]) * kDamping;
        // The tiny constant keeps the fading line out of denormal floats, which can be very slow.
        line[slot] = input[i] + dulled * feedback + kAgainstDenormals;
    }
}

void Diffuse(Samples& samples, size_t delay) {
    Samples line(delay);
    for (size_t i = 0, slot = 0; i < samples.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        const float delayed = line[slot];
        line[slot] = samples[i] + delayed * kDiffusion;
        // Needs the new value of the slot: this makes an all-pass, which spreads echoes in time
        // but keeps the balance of frequencies.
        samples[i] = delayed - line[slot] * kDiffusion;
    }
}

}  // namespace

Samples RoomEchoes(const Samples& dry, float seconds, size_t side) {
    Samples input = dry;
    input.resize(dry.size() + SampleCount(seconds));
    Filter rumble;
    rumble.Tune(kLowestEcho, Filter::kFlat);
    for (float& sample : input) sample = rumble.Process(sample).high;

    Samples echoes(input.size());
    for (size_t delay : kWalls) AddWallEchoes(input, echoes, delay + side * kSideOffset, seconds);
    for (size_t delay : kDiffusers) Diffuse(echoes, delay + side * kSideOffset);
    return echoes;
}

}  // namespace glitzway::content::sounds

/*
 * Measures, scales and mixes sample buffers, and packs finished channels into WAV bytes.
 */
#include "content/sounds/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace glitzway::content::sounds {
namespace {

constexpr size_t kLoudnessWindow = kSampleRate / 10;

// Writes the lowest byte first and drops bits beyond `size` bytes: 44100 in four bytes is 44 AC 00
// 00 in hex.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

size_t SampleCount(float seconds) {
    // Negative times count as 0. The product is a double, since a float could not hold every
    // sample number of a long sound.
    return static_cast<size_t>(std::lround(std::max(seconds, 0.f) * double{kSampleRate}));
}

float DecibelsToGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides the window by adding the newest square and dropping the oldest. Shorter sounds are still
// divided by the whole window: 0.05 seconds at full scale give about 0.71, not 1.
float Loudness(std::span<const float> samples) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= kLoudnessWindow) energy -= samples[i - kLoudnessWindow] * samples[i - kLoudnessWindow];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / kLoudnessWindow));
}

void Amplify(std::span<float> samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

void MixInto(Samples& target, std::span<const float> source, size_t offset, float gain) {
    // Resizing may move the buffer, so `source` must not be a view of `target`.
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

std::string EncodeWav(const Channels& channels) {
    // Needs at least one channel, and the others must be no shorter than the first.
    const size_t frames = channels.front().size();
    const size_t frameSize = channels.size() * sizeof(int16_t);

    std::string bytes = "RIFF";
    // 36 is the header after this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // start of the data chunk.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of this chunk.
    AppendLittleEndian(bytes, 1, 2);   // Plain samples.
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits in a sample.
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);

    bytes.reserve(bytes.size() + frames * frameSize);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (const Samples& channel : channels) {
            // Clamping first keeps louder samples from wrapping round; -1 becomes -32767.
            const long sample = std::lround(std::clamp(channel[frame], -1.f, 1.f) * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
        }
    }
    return bytes;
}

}  // namespace glitzway::content::sounds

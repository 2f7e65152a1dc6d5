#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace glitzway::content::sounds {

inline constexpr int kSampleRate = 44100;

/// One channel of sound, with full scale at 1.
using Samples = std::vector<float>;
/// One or two channels of equal length.
using Channels = std::vector<Samples>;

size_t SampleCount(float seconds);
float DecibelsToGain(float decibels);

float Peak(std::span<const float> samples);
/// The root mean square of the loudest tenth of a second, which is near to how loud a short sound seems.
float Loudness(std::span<const float> samples);

void Amplify(std::span<float> samples, float gain);
/// Adds `source` to `target` from `offset` on, lengthening `target` as needed.
void MixInto(Samples& target, std::span<const float> source, size_t offset, float gain);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace glitzway::content::sounds

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace glitzway::tests {

/// Writes a plain 16-bit WAV file of these samples, the channels of each frame side by side.
void WriteWav(const std::filesystem::path& file, int channels, int sampleRate, std::span<const std::int16_t> samples);

}  // namespace glitzway::tests

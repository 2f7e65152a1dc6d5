/*
 * Builds a whole WAV file in memory, header first and samples after it, and writes it in one call.
 */
#include "support/wav_file.h"

#include <cstring>
#include <string>

#include "engine/base/files.h"

namespace glitzway::tests {
namespace {

// Puts the lowest byte first, as RIFF asks: 0x0102 in two bytes gives 02 01.
void Append(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, int channels, int sampleRate, std::span<const std::int16_t> samples) {
    const auto frameSize = static_cast<std::uint32_t>(channels * sizeof(std::int16_t));
    const auto dataSize = static_cast<std::uint32_t>(samples.size_bytes());
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    Append(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Append(bytes, 16, 4);
    Append(bytes, 1, 2);
    Append(bytes, static_cast<std::uint32_t>(channels), 2);
    Append(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 4 = 176400.
    Append(bytes, static_cast<std::uint32_t>(sampleRate) * frameSize, 4);
    Append(bytes, frameSize, 2);
    Append(bytes, 16, 2);
    bytes += "data";
    Append(bytes, dataSize, 4);
    const std::size_t header = bytes.size();
    bytes.resize(header + dataSize);
    std::memcpy(bytes.data() + header, samples.data(), dataSize);
    engine::WriteFileAtomically(file, bytes);
}

}  // namespace glitzway::tests

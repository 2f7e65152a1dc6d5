/*
 * Writes a WAV file whose header is true after each piece: Append adds samples at the end, then
 * WriteHeader goes back to the start and rewrites the sizes from the running byte count.
 */
#include "drive/sound_recording.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace glitzway::drive {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 4;
constexpr int kFloatFormat = 3;
// 12 bytes for RIFF, its size and WAVE, 8 + 18 for the format chunk, and 8 for the data chunk's
// name and size. It must change along with WriteHeader.
constexpr std::size_t kHeaderBytes = 46;

// Lowest byte first: 300 in 2 bytes becomes 0x2C 0x01.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file, int sampleRate)
    : _file(file, std::ios::binary | std::ios::trunc), _sampleRate(sampleRate) {
    if (!_file) throw std::runtime_error("cannot write " + file.string());
    // Written at once, so that a recording without samples is a readable file too, and the first
    // samples land behind the header.
    WriteHeader();
}

void SoundRecording::Append(std::span<const float> samples) {
    // WriteHeader leaves the position just behind the header, where the next samples would
    // overwrite the first ones.
    _file.seekp(0, std::ios::end);
    _file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    _bytes += samples.size_bytes();
    WriteHeader();
}

void SoundRecording::WriteHeader() {
    std::string header = "RIFF";
    // The RIFF size leaves out its own name and size field: 800 bytes of samples give 838 in a
    // file of 846.
    AppendLittleEndian(header, kHeaderBytes - 8 + _bytes, 4);
    header += "WAVEfmt ";
    AppendLittleEndian(header, 18, 4);  // The size of this chunk.
    AppendLittleEndian(header, kFloatFormat, 2);
    AppendLittleEndian(header, kChannels, 2);
    AppendLittleEndian(header, static_cast<std::size_t>(_sampleRate), 4);
    AppendLittleEndian(header, static_cast<std::size_t>(_sampleRate) * kChannels * kSampleBytes, 4);
    AppendLittleEndian(header, kChannels * kSampleBytes, 2);
    AppendLittleEndian(header, kSampleBytes * 8, 2);
    AppendLittleEndian(header, 0, 2);  // No more to the format.
    header += "data";
    AppendLittleEndian(header, _bytes, 4);
    _file.seekp(0);
    _file.write(header.data(), static_cast<std::streamsize>(header.size()));
    _file.flush();
    // Also catches a failed write in Append, since a stream stays failed until it is cleared.
    if (!_file) throw std::runtime_error("cannot write the sound recording");
}

}  // namespace glitzway::drive

/*
 * Checks a WAV file's header when a clip is made and leaves the samples on disk. ReadSamples loads
 * them whole, while ClipStream fetches them in pieces and keeps its own position and end. Both
 * find the samples directly behind the header, which holds because IsPlain refuses other layouts.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "engine/base/application.h"
#include "engine/base/files.h"

namespace glitzway::engine {
namespace {

constexpr int kBytesPerSample = 2;

/// As it lies in the file, which like this machine is little-endian.
struct WavHeader {
    // The fields fall on their natural alignment and fill 44 bytes without padding. Sample offsets
    // are counted from this size, so a change here moves them all.
    char container[4];
    std::uint32_t fileSize;
    char kind[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char chunk[4];
    std::uint32_t byteCount;

    bool IsPlain() const {
        return std::string_view(kind, sizeof kind) == "WAVEfmt " && std::string_view(chunk, sizeof chunk) == "data" &&
               encoding == 1 && bitsPerSample == kBytesPerSample * 8 && (channels == 1 || channels == 2) &&
               sampleRate > 0 && byteCount > 0;
    }
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(std::string_view name) {
    const std::filesystem::path file = (Application::packageFolder() / "sounds" / name).concat(".wav");
    // A name that leads outside the folder or to no file gives null; a file of the wrong form
    // throws from the constructor.
    return StaysInsideFolder(name) && std::filesystem::exists(file) ? std::make_shared<AudioClip>(file) : nullptr;
}

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    // Zeroed first, so a missing or very short file fails the check below.
    WavHeader header{};
    std::ifstream(_file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    if (!header.IsPlain()) throw std::runtime_error(_file.string() + " is not a plain 16-bit WAV file");
    _channels = header.channels;
    _sampleRate = static_cast<int>(header.sampleRate);
    _byteCount = header.byteCount;
}

double AudioClip::length() const {
    // For 16-bit stereo at 44100 Hz, 176400 bytes are 44100 frames, or one second.
    return static_cast<double>(_byteCount) / (kBytesPerSample * _channels) / _sampleRate;
}

std::string AudioClip::ReadSamples() const {
    std::string bytes(_byteCount, '\0');
    std::ifstream stream(_file, std::ios::binary);
    stream.seekg(sizeof(WavHeader)).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

// The end is rounded down to a whole frame: 10 bytes of stereo become 8. It uses _frameBytes,
// which therefore has to be declared before _byteCount.
ClipStream::ClipStream(const AudioClip& clip)
    : _file(std::make_unique<std::ifstream>(clip._file, std::ios::binary)),
      _frameBytes(static_cast<std::size_t>(kBytesPerSample * clip.channels())),
      _byteCount(clip._byteCount / _frameBytes * _frameBytes) {}

// Defined here because the header only forward-declares std::ifstream, which the pointer needs
// complete to delete.
ClipStream::~ClipStream() = default;

std::size_t ClipStream::Read(std::span<char> into, bool loop) {
    const std::size_t wanted = into.size() / _frameBytes * _frameBytes;
    std::size_t written = 0;
    // The check for an empty clip keeps a looping stream from going round for ever when its file
    // has no frames left.
    while (written < wanted && _byteCount > 0) {
        if (_position == _byteCount) {
            if (!loop) break;
            _position = 0;
        }
        const std::size_t piece = std::min(wanted - written, _byteCount - _position);
        // An earlier read past the end leaves the stream failed, and seeking would then do
        // nothing.
        _file->clear();
        _file->seekg(static_cast<std::streamoff>(sizeof(WavHeader) + _position));
        _file->read(into.data() + written, static_cast<std::streamsize>(piece));
        const std::size_t read = static_cast<std::size_t>(_file->gcount()) / _frameBytes * _frameBytes;
        written += read;
        _position += read;
        // A short read moves the end to where the data stopped, so the next pass loops or finishes
        // there.
        if (read < piece) _byteCount = _position;
    }
    return written;
}

}  // namespace glitzway::engine

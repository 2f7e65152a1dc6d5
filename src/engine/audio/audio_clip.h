#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/resources/asset.h"

namespace glitzway::engine {

/// A sound in a plain 16-bit WAV file, mono or stereo. Only its header is held: the samples are read by the device that
/// plays them, so a clip costs next to nothing where there is none.
class AudioClip : public Asset {
public:
    /// The package's clip of that name, or none.
    static std::shared_ptr<AudioClip> Open(std::string_view name);
    /// Throws for a file of another form.
    explicit AudioClip(std::filesystem::path file);

    /// Its name without the folders: "general_button".
    std::string_view shortName() const { return std::string_view(name()).substr(name().rfind('/') + 1); }
    int channels() const { return _channels; }
    int sampleRate() const { return _sampleRate; }
    /// In seconds.
    double length() const;

    /// The bytes of the samples; fewer, or none, when the file has changed.
    std::string ReadSamples() const;

private:
    friend class ClipStream;

    std::filesystem::path _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _byteCount = 0;
};

/// Reads a clip's samples from its file a piece at a time, so that a long clip costs only the pieces in flight. A
/// looping stream starts over when it reaches the end of the clip; another one ends there.
class ClipStream {
public:
    explicit ClipStream(const AudioClip& clip);
    ~ClipStream();

    /// Fills `into` with whole frames from where the last read stopped, and answers how many bytes it wrote: fewer than
    /// asked only at the end of a clip that does not loop, and none after that. A file that has become shorter ends the
    /// clip where it now ends.
    std::size_t Read(std::span<char> into, bool loop);
    /// Bytes into the clip.
    std::size_t position() const { return _position; }

private:
    std::unique_ptr<std::ifstream> _file;
    std::size_t _frameBytes;
    std::size_t _byteCount;
    std::size_t _position = 0;
};

}  // namespace glitzway::engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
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
    std::filesystem::path _file;
    int _channels = 0;
    int _sampleRate = 0;
    std::size_t _byteCount = 0;
};

}  // namespace glitzway::engine

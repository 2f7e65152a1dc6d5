#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace glitzway::drive {

/// A WAV file of 32-bit float stereo samples that grows as the game plays, so that what lies past full scale is
/// kept. Its header is brought up to date after every piece, so a drive that fails still leaves a file to hear.
class SoundRecording {
public:
    SoundRecording(const std::filesystem::path& file, int sampleRate);

    /// Left and right samples in turn.
    void Append(std::span<const float> samples);

private:
    void WriteHeader();

    std::ofstream _file;
    int _sampleRate;
    std::size_t _bytes = 0;
};

}  // namespace glitzway::drive

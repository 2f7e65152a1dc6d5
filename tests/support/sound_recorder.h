#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_manager.h"
#include "engine/base/object.h"

namespace glitzway::tests {

/// Lists the sound events that the running engine plays while this lives, muted ones included.
class SoundRecorder : public engine::Object {
public:
    SoundRecorder() { engine::AudioManager::soundPlayed() += {this, &SoundRecorder::Record}; }

    const std::vector<std::string>& names() const { return _names; }
    const std::vector<float>& gains() const { return _gains; }
    const std::vector<float>& pitches() const { return _pitches; }

private:
    void Record(engine::AudioManager::PlayedSound sound) {
        _names.emplace_back(sound.name);
        _gains.push_back(sound.gain);
        _pitches.push_back(sound.pitch);
    }

    std::vector<std::string> _names;
    std::vector<float> _gains;
    std::vector<float> _pitches;
};

}  // namespace glitzway::tests

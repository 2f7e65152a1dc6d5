#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/types/enum_names.h"

namespace glitzway::presentation {

enum class SoundLayer { Music, Main };

inline void DescribeEnum(engine::EnumNames<SoundLayer>& names) {
    names.InOrder({"Music", "Main"});
}

inline constexpr std::array kSoundLayers{SoundLayer::Music, SoundLayer::Main};

template <class T>
struct PerLayer {
    T& operator[](SoundLayer layer) { return values[static_cast<int>(layer)]; }
    const T& operator[](SoundLayer layer) const { return values[static_cast<int>(layer)]; }

    std::array<T, kSoundLayers.size()> values{};
};

/// Owns the audio sources of `SoundManager`. An idle one is used again; a clip that is asked for while it plays starts
/// over, rather than sounding twice.
class SoundManagerPlayer : public engine::Behaviour {
public:
    void Update() override;

    void PlaySound(const std::string& clipPath, SoundLayer layer, bool isLooping);
    /// Loops it for that much game time. Asking again only moves its end.
    void PlayTimedSound(const std::string& clipPath, SoundLayer layer, float timeToPlay);
    bool IsPlaying(const std::string& clipName, SoundLayer layer) const;

    void StartAllSoundsOnLayer(SoundLayer layer);
    void StopAllSoundsOnLayer(SoundLayer layer);
    void MuteLayer(SoundLayer layer, bool mute);
    void PauseSoundsOnLayer(SoundLayer layer);
    void UnPauseSoundsOnLayer(SoundLayer layer);

private:
    struct SoundManagerClip {
        engine::Ref<engine::AudioSource> source;
        std::string path;
        bool isPaused = false;
        std::optional<float> playUntil;
    };

    SoundManagerClip& Play(const std::string& clipPath, SoundLayer layer, bool isLooping);
    SoundManagerClip& FindFreeAudioSource(SoundLayer layer, const std::string& clipPath);
    static void SetAudioGroup(engine::AudioSource& source, SoundLayer layer);

    PerLayer<std::vector<SoundManagerClip>> _layers;
};

}  // namespace glitzway::presentation

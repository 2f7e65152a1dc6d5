#pragma once

#include "engine/injection/injector.h"
#include "presentation/sound/sound_manager_player.h"
#include "presentation/sound/sound_mapping.h"

namespace glitzway::presentation {

struct SoundManagerReadySignal : engine::Signal<> {};

/// The sounds of the framework's own widgets, on two layers. A layer's mute switch is remembered across launches, and
/// its pause is not. While either is on, requests to play or stop are ignored. The game's music and effects do not come
/// through here, but through `engine::AudioManager`.
class SoundManager : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(_soundManagerReadySignal); }
    void PostConstruct() override;

    void PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping);
    void PlayButtonClick(SoundLayer layer = SoundLayer::Main) {
        PlaySound(SoundMapping::Map().GeneralButtonClick, layer, false);
    }
    void PlayTimedSound(const SoundList& soundList, SoundLayer layer, float timeToPlay);
    /// Stops the whole layer, whatever the list names.
    void StopSound(const SoundList& soundList, SoundLayer layer);
    void StartSoundLayer(SoundLayer layer) { _player->StartAllSoundsOnLayer(layer); }
    void StopSoundLayer(SoundLayer layer) { _player->StopAllSoundsOnLayer(layer); }
    /// By the clip's bare name.
    bool IsClipPlaying(const std::string& clipName, SoundLayer layer) const {
        return _player->IsPlaying(clipName, layer);
    }

    bool IsLayerMuted(SoundLayer layer) const { return _channelMute[layer]; }
    void MuteSoundLayer(SoundLayer layer) { SetMuted(layer, true); }
    void UnMuteSoundLayer(SoundLayer layer) { SetMuted(layer, false); }
    void MuteAllLayers();
    void UnMuteAllLayers();

    void PauseSoundLayer(SoundLayer layer);
    void UnPauseSoundLayer(SoundLayer layer);
    void PauseAllLayers();
    void UnPauseAllLayers();

private:
    bool IsSilenced(SoundLayer layer) const { return _channelMute[layer] || _channelPaused[layer]; }
    void SetMuted(SoundLayer layer, bool muted);

    engine::Injected<SoundManagerReadySignal> _soundManagerReadySignal;
    engine::Ref<SoundManagerPlayer> _player;
    PerLayer<bool> _channelMute;
    PerLayer<bool> _channelPaused;
};

}  // namespace glitzway::presentation

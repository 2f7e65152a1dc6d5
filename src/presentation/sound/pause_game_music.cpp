#include "presentation/sound/pause_game_music.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "util/logging/core_logger.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::presentation {

namespace {

constexpr char kWasMutedKey[] = "SoundMutedBeforeOvraPauseMusic";

/// Set from an advert's first request, of which there may be several, until its end.
struct BeforeAdvert {
    std::optional<PerLayer<bool>> muted;
};

}  // namespace

void PauseGameMusicCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_soundManager);
    inject.Argument(_mute);
}

void PauseGameMusicCommand::Execute() {
    engine::LogInfo("PauseGameMusicCommand executed with flag: {}", engine::BoolText(_mute));
    _mute ? Mute() : Restore();
}

void PauseGameMusicCommand::Mute() {
    logger->Log(Tag(), "PauseGameMusicCommand - Attempting to mute game sounds");
    auto& before = engine::Static<BeforeAdvert>().muted;
    if (!before) {
        before.emplace();
        for (SoundLayer layer : kSoundLayers) (*before)[layer] = _soundManager->IsLayerMuted(layer);
        util::ZefoPlayerPrefs::SetValue(kWasMutedKey, (*before)[SoundLayer::Main] || (*before)[SoundLayer::Music]);
    }
    _soundManager->MuteAllLayersForNow();
}

void PauseGameMusicCommand::Restore() {
    logger->Log(Tag(), "PauseGameMusicCommand - Attempting to unmute game sounds");
    auto before = std::exchange(engine::Static<BeforeAdvert>().muted, std::nullopt);
    for (SoundLayer layer : kSoundLayers) {
        bool wasMuted = before ? (*before)[layer] : util::ZefoPlayerPrefs::GetValue(kWasMutedKey, false);
        if (!wasMuted) _soundManager->UnMuteSoundLayer(layer);
    }
}

void EnginePauseGameMusicCommand::Execute() {
    util::CoreLogger::LogDebug("PauseGameMusicCommand: Attempting to show Interstitial switching sound ");
    engine::AudioManager::SetEverythingMuted(_mute);
}

}  // namespace glitzway::presentation

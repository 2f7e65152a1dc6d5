#include "presentation/sound/pause_game_music.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "util/logging/core_logger.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::presentation {

namespace {

constexpr char kWasMutedKey[] = "SoundMutedBeforeOvraPauseMusic";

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
    // A second request of the same advert finds both layers muted by the first, and so keeps them muted after it.
    util::ZefoPlayerPrefs::SetValue(
        kWasMutedKey, _soundManager->IsLayerMuted(SoundLayer::Main) || _soundManager->IsLayerMuted(SoundLayer::Music));
    _soundManager->MuteAllLayers();
}

void PauseGameMusicCommand::Restore() {
    logger->Log(Tag(), "PauseGameMusicCommand - Attempting to unmute game sounds");
    if (!util::ZefoPlayerPrefs::GetValue(kWasMutedKey, false)) _soundManager->UnMuteAllLayers();
}

void EnginePauseGameMusicCommand::Execute() {
    util::CoreLogger::LogDebug("PauseGameMusicCommand: Attempting to show Interstitial switching sound ");
    engine::AudioManager::SetEverythingMuted(_mute);
}

}  // namespace glitzway::presentation

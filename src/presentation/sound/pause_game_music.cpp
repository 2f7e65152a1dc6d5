#include "presentation/sound/pause_game_music.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "util/logging/core_logger.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::presentation {

namespace {

constexpr char kWasMutedKey[] = "SoundMutedBeforeOvraPauseMusic";
/// Set while the layers are muted by an advert rather than by the player, across a quit in the middle of it.
constexpr char kAdvertMutedKey[] = "SoundMutedByOvraPauseMusic";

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
    // What is stored is the player's own choice: a second request of the same advert, or the advert of a launch that
    // started muted because the last one was quit during an advert, finds the layers muted by an advert.
    if (!util::ZefoPlayerPrefs::GetValue(kAdvertMutedKey, false)) {
        util::ZefoPlayerPrefs::SetValue(kWasMutedKey, _soundManager->IsLayerMuted(SoundLayer::Main) ||
                                                          _soundManager->IsLayerMuted(SoundLayer::Music));
        util::ZefoPlayerPrefs::SetValue(kAdvertMutedKey, true);
    }
    _soundManager->MuteAllLayers();
}

void PauseGameMusicCommand::Restore() {
    logger->Log(Tag(), "PauseGameMusicCommand - Attempting to unmute game sounds");
    // An end that no advert's mute came before leaves what the player has set.
    if (!util::ZefoPlayerPrefs::GetValue(kAdvertMutedKey, false)) return;
    if (!util::ZefoPlayerPrefs::GetValue(kWasMutedKey, false)) _soundManager->UnMuteAllLayers();
    util::ZefoPlayerPrefs::SetValue(kAdvertMutedKey, false);
}

void EnginePauseGameMusicCommand::Execute() {
    util::CoreLogger::LogDebug("PauseGameMusicCommand: Attempting to show Interstitial switching sound ");
    engine::AudioManager::SetEverythingMuted(_mute);
}

}  // namespace glitzway::presentation

/*
 * Decides whether a request for a sound may go ahead, and leaves the audio sources to a player
 * component on a persistent object. A request is checked against the layer's mute and pause flags,
 * then one clip is drawn from the list and its path handed on. PostConstruct has to run first,
 * since it sets the player that the other methods use without a check.
 */
#include "presentation/sound/sound_manager.h"

#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::presentation {

namespace {

constexpr char kPlayerObject[] = "SoundManagerPlayer";

std::string MuteKey(SoundLayer layer) {
    return fmt::format("soundMute/{}", layer);
}

}  // namespace

void SoundManager::PostConstruct() {
    for (SoundLayer layer : kSoundLayers) _channelMute[layer] = util::ZefoPlayerPrefs::GetValue(MuteKey(layer), 0) == 1;

    // An object of this name that already exists is used again together with its player, so its
    // sources are kept.
    engine::Ref<engine::GameObject> object = engine::GameObject::Find(kPlayerObject);
    if (!object) {
        object = engine::GameObject::Create(kPlayerObject);
        object->SetPersistent(true);
    }
    _player = object->GetOrAddComponent<SoundManagerPlayer>();
    // Sent last, because a listener may ask for a sound at once, and that needs both the flags and
    // the player.
    _soundManagerReadySignal->Dispatch();
}

// A request dropped here is not kept: lifting the mute or the pause later does not start it.
void SoundManager::PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping) {
    if (!IsSilenced(layer)) _player->PlaySound(SoundMapping::GetSoundClipPathForEventType(soundList), layer, isLooping);
}

void SoundManager::PlayTimedSound(const SoundList& soundList, SoundLayer layer, float timeToPlay) {
    if (!IsSilenced(layer))
        _player->PlayTimedSound(SoundMapping::GetSoundClipPathForEventType(soundList), layer, timeToPlay);
}

void SoundManager::StopSound(const SoundList& /*soundList*/, SoundLayer layer) {
    if (!IsSilenced(layer)) StopSoundLayer(layer);
}

void SoundManager::MuteAllLayers() {
    for (SoundLayer layer : kSoundLayers) MuteSoundLayer(layer);
}

void SoundManager::UnMuteAllLayers() {
    for (SoundLayer layer : kSoundLayers) UnMuteSoundLayer(layer);
}

void SoundManager::PauseSoundLayer(SoundLayer layer) {
    _channelPaused[layer] = true;
    _player->PauseSoundsOnLayer(layer);
}

void SoundManager::UnPauseSoundLayer(SoundLayer layer) {
    _channelPaused[layer] = false;
    _player->UnPauseSoundsOnLayer(layer);
}

void SoundManager::PauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) PauseSoundLayer(layer);
}

void SoundManager::UnPauseAllLayers() {
    for (SoundLayer layer : kSoundLayers) UnPauseSoundLayer(layer);
}

// Mutes the sources without stopping them, so a loop runs on unheard and can be heard again after
// the unmute. The number stored has to match the comparison with 1 in PostConstruct.
void SoundManager::SetMuted(SoundLayer layer, bool muted) {
    _player->MuteLayer(layer, muted);
    _channelMute[layer] = muted;
    util::ZefoPlayerPrefs::SetValue(MuteKey(layer), muted ? 1 : 0);
    util::ZefoPlayerPrefs::Save();
}

}  // namespace glitzway::presentation

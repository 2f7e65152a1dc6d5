/*
 * Turns names into entries of the sound bank and hands these to one effect player and one playlist
 * player, which do the playing. The functions share a single state. How loud the music is depends
 * on a volume and two mute switches, and each setter of one of them ends in `ApplyMusicVolume`,
 * which works out the result anew.
 */
#include "engine/audio/audio_manager.h"

#include "engine/audio/effect_player.h"
#include "engine/audio/playlist_player.h"
#include "engine/audio/sound_bank.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace glitzway::engine::AudioManager {
namespace {

struct State {
    // The players point into the bank. Asking for it first makes it outlive them.
    const SoundBank& bank = SoundBank::Current();
    EffectPlayer effects;
    PlaylistPlayer music;
    // Kept apart from the mutes, so that unmuting brings back the last volume set, even one set
    // while muted.
    float musicVolume = 1;
    bool musicMuted = false;
    bool everythingMuted = false;
    Event<PlayedSound> soundPlayed;
};

State& state() {
    return Static<State>();
}

// Null for an unknown name, which is logged, and for an empty one, which is not. `EffectPlayer`
// tells events apart by address, so pass on this entry itself and not a copy.
const SoundEvent* FindEvent(std::string_view name) {
    const auto found = state().bank.events.find(name);
    if (found != state().bank.events.end()) return &found->second;
    if (!name.empty()) LogError("There is no sound event '{}'", name);
    return nullptr;
}

void ApplyMusicVolume() {
    state().music.SetVolume(state().musicMuted || state().everythingMuted ? 0 : state().musicVolume);
}

}  // namespace

void PlaySound(std::string_view name, float volume, float pitch) {
    const SoundEvent* event = FindEvent(name);
    if (!event) return;
    const Voice& voice = state().effects.Play(*event, volume, pitch);
    // The name is a view of the caller's string, so a listener that keeps it must copy it.
    state().soundPlayed(PlayedSound{name, voice.playback().gain, pitch});
}

int CountPlaying(std::string_view name) {
    const SoundEvent* event = FindEvent(name);
    return event ? state().effects.CountPlaying(*event) : 0;
}

void SetBusMuted(std::string_view bus, bool muted) {
    state().effects.SetBusMuted(bus, muted);
}

bool IsBusMuted(std::string_view bus) {
    return state().effects.IsBusMuted(bus);
}

void StartPlaylist(std::string_view playlist, std::string_view clip) {
    const auto found = state().bank.playlists.find(playlist);
    if (found != state().bank.playlists.end() && state().music.Play(found->second, clip)) return;
    LogError("There is no playlist '{}' with a clip '{}'", playlist, clip);
}

void TriggerPlaylistClip(std::string_view clip) {
    // The first playlist in the bank's order that has the clip wins, even if another one with a
    // clip of that name is playing.
    for (const auto& [name, playlist] : state().bank.playlists) {
        if (state().music.Play(playlist, clip)) return;
    }
    LogError("There is no playlist clip '{}'", clip);
}

void PausePlaylists() {
    state().music.SetPaused(true);
}

void ResumePlaylists() {
    state().music.SetPaused(false);
}

void SetPlaylistsMuted(bool muted) {
    state().musicMuted = muted;
    ApplyMusicVolume();
}

void SetPlaylistMasterVolume(float volume) {
    state().musicVolume = volume;
    ApplyMusicVolume();
}

std::string_view currentPlaylistClip() {
    return state().music.clipName();
}

bool playlistsPaused() {
    return state().music.isPaused();
}

bool playlistsMuted() {
    return state().musicMuted;
}

float musicGain() {
    const Voice& voice = state().music.voice();
    return voice.isPlaying() ? voice.playback().gain : 0;
}

void SetEverythingMuted(bool muted) {
    state().everythingMuted = muted;
    // The effects are told of the switch, while the music reads it from the state, which must
    // therefore be set before `ApplyMusicVolume`.
    state().effects.SetSilenced(muted);
    ApplyMusicVolume();
}

bool everythingMuted() {
    return state().everythingMuted;
}

void PauseEverything() {
    // These effects are stopped, not held, so `ResumePlaylists` brings back only the music.
    state().effects.StopForPause();
    PausePlaylists();
}

Event<PlayedSound>& soundPlayed() {
    return state().soundPlayed;
}

}  // namespace glitzway::engine::AudioManager

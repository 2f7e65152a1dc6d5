#pragma once

#include <string_view>

#include "engine/events/event.h"

/// The game's sounds and music, by the names that the sound bank gives them. An unknown name logs an error. All of it
/// lasts across scenes and ignores the time scale.
namespace glitzway::engine::AudioManager {

/// An empty name is silence.
void PlaySound(std::string_view name, float volume = 1, float pitch = 1);
/// How many of that event are sounding, muted or not.
int CountPlaying(std::string_view name);
void SetBusMuted(std::string_view bus, bool muted);
bool IsBusMuted(std::string_view bus);

/// Both cross-fade to the clip and end a pause. A loop that is already playing carries on.
void StartPlaylist(std::string_view playlist, std::string_view clip);
/// From whichever playlist has the clip, started or not.
void TriggerPlaylistClip(std::string_view clip);
void PausePlaylists();
void ResumePlaylists();
void SetPlaylistsMuted(bool muted);
void SetPlaylistMasterVolume(float volume);

/// The clip that is playing or paused; empty when there is none.
std::string_view currentPlaylistClip();
bool playlistsPaused();
bool playlistsMuted();
/// How loud the current clip is heard: 0 when it is paused or muted in any way.
float musicGain();

/// A switch of its own over everything: undoing it leaves muted what was muted by bus or playlist.
void SetEverythingMuted(bool muted);
bool everythingMuted();
/// Pauses the playlists and cuts short the sounds now playing. Later sounds play as usual.
void PauseEverything();

struct PlayedSound {
    std::string_view name;
    /// 0 when it is muted.
    float gain;
    /// As it was asked for, without the event's variation.
    float pitch;
};
Event<PlayedSound>& soundPlayed();

}  // namespace glitzway::engine::AudioManager

/*
 * Cross-fades music between two decks that swap roles. `Play` starts the new clip on the other
 * deck and makes that the current one; `Step`, fired by the audio output after the voices have
 * moved, shifts presence from the outgoing deck to it. Once the current clip has ended, `Step`
 * goes on to the clip named in `then`.
 */
#include "engine/audio/playlist_player.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/base/math.h"
#include "engine/base/statics.h"
#include "engine/resources/resources.h"

namespace glitzway::engine {

PlaylistPlayer::PlaylistPlayer() {
    Static<AudioOutput>().stepped += {this, &PlaylistPlayer::Step};
}

bool PlaylistPlayer::Play(const SoundBank::Playlist& playlist, std::string_view clip) {
    const auto found = playlist.find(clip);
    if (found == playlist.end()) return false;
    const PlaylistClip& wanted = found->second;

    // A clip that does not loop starts again even when it is already current.
    if (current().clip != &wanted || !wanted.loop) {
        // What was paused must not be heard again just to fade away.
        if (_isPaused) current().voice.Stop();
        _playlist = &playlist;
        _current = 1 - _current;
        Deck& deck = current();
        // A view of the playlist's own key, not of the argument, whose string may be gone sooner.
        deck.name = found->first;
        deck.clip = &wanted;
        // The decks have been swapped, so the outgoing one is what played until now. With nothing
        // to fade from, the new clip starts at full.
        deck.presence = outgoing().voice.isPlaying() ? 0 : 1;
        deck.voice.Start(Resources::Load<AudioClip>(wanted.clip), PlaybackOf(deck));
    }
    SetPaused(false);
    return true;
}

void PlaylistPlayer::SetPaused(bool paused) {
    _isPaused = paused;
    for (Deck& deck : _decks) paused ? deck.voice.Pause() : deck.voice.Resume();
}

void PlaylistPlayer::SetVolume(float volume) {
    _volume = volume;
    for (Deck& deck : _decks) deck.voice.Adjust(PlaybackOf(deck));
}

std::string_view PlaylistPlayer::clipName() const {
    return voice().isStopped() ? std::string_view() : _decks[_current].name;
}

void PlaylistPlayer::Step(float seconds) {
    if (_isPaused || !_playlist) return;
    const PlaylistClip& clip = *current().clip;
    // With a fade of 2 s, a step of 0.5 s moves each presence by 0.25; with no fade the change is
    // complete in one step.
    const float change = clip.fade > 0 ? seconds / clip.fade : 1;
    current().presence = MoveTowards(current().presence, 1, change);
    outgoing().presence = MoveTowards(outgoing().presence, 0, change);
    SetVolume(_volume);

    if (outgoing().presence == 0) outgoing().voice.Stop();
    // If the playlist has no clip of that name, `Play` changes nothing and the music stays silent.
    if (current().voice.isStopped()) Play(*_playlist, clip.then);
}

Playback PlaylistPlayer::PlaybackOf(const Deck& deck) const {
    // Two different pieces add up by power, so the root keeps a cross-fade level.
    return {.gain = _volume * std::sqrt(deck.presence), .loop = deck.clip && deck.clip->loop};
}

}  // namespace glitzway::engine

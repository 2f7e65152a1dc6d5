#pragma once

#include <array>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/audio/voice.h"

namespace glitzway::engine {

/// Plays one clip of a playlist at a time, and cross-fades from each to the next.
class PlaylistPlayer : public Object {
public:
    PlaylistPlayer();

    /// Ends a pause. A loop that is already the current clip carries on. False when the playlist lacks the clip.
    bool Play(const SoundBank::Playlist& playlist, std::string_view clip);
    void SetPaused(bool paused);
    void SetVolume(float volume);

    /// Empty when there is none, or it has ended.
    std::string_view clipName() const;
    bool isPaused() const { return _isPaused; }
    /// The voice of the current clip.
    const Voice& voice() const { return _decks[_current].voice; }

private:
    struct Deck {
        Voice voice;
        std::string_view name;
        const PlaylistClip* clip = nullptr;
        /// How far it is faded in, from 0 to 1.
        float presence = 0;
    };

    void Step(float seconds);
    Playback PlaybackOf(const Deck& deck) const;
    Deck& current() { return _decks[_current]; }
    Deck& outgoing() { return _decks[1 - _current]; }

    const SoundBank::Playlist* _playlist = nullptr;
    std::array<Deck, 2> _decks;
    std::size_t _current = 0;
    float _volume = 1;
    bool _isPaused = false;
};

}  // namespace glitzway::engine

/*
 * Drives one voice from the fields of a component. The setters for loop, mute and group store the
 * new value before they adjust the voice, because `playback()` is worked out from the fields.
 */
#include "engine/audio/audio_source.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip);
    fields("volume", _volume);
    fields("pitch", _pitch);
    fields("loop", _loop);
    fields("mute", _mute);
    fields("playOnAwake", playOnAwake);
    fields.Handler("Play", this, &AudioSource::Play);
    fields.Handler("Stop", this, &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // The paused case comes first, since `Start` would lose the place in the clip.
    if (_voice.isPaused()) {
        _voice.Resume();
    } else if (isActiveAndEnabled()) {
        _voice.Start(_clip, playback());
    }
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Compared before the old clip is overwritten; setting the same clip again lets it play on.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _voice.Adjust(playback());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    _voice.Adjust(playback());
}

void AudioSource::SetOutputGroup(AudioMixerGroup group) {
    _outputGroup = std::move(group);
    _voice.Adjust(playback());
}

}  // namespace glitzway::engine

#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

/// Plays a clip for as long as its object is active. The sound has no place in space, and ignores the time scale.
class AudioSource : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Resumes a paused source, and starts any other from the beginning. With no clip it does nothing.
    void Play();
    void Pause() { _voice.Pause(); }
    void Stop() { _voice.Stop(); }
    /// False while paused, true while muted.
    bool isPlaying() const { return _voice.isPlaying(); }
    /// Seconds into the clip.
    float time() const { return static_cast<float>(_voice.position()); }

    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    const AudioMixerGroup& outputGroup() const { return _outputGroup; }
    void SetOutputGroup(AudioMixerGroup group);

    /// What reaches the speakers, given its volume, its group's and its mute switch.
    float gain() const { return _mute ? 0 : _volume * _outputGroup.volume; }

    bool playOnAwake = true;

private:
    Playback playback() const { return {gain(), _pitch, _loop}; }

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    AudioMixerGroup _outputGroup;
    Voice _voice;
};

/// Marks the camera that the player hears from. As no sound has a place in space, it changes nothing that is heard.
class AudioListener : public Behaviour {};

}  // namespace glitzway::engine

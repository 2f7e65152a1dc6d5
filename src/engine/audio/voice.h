#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/base/object.h"

namespace glitzway::engine {

/// Plays one clip at a time. It keeps its own place in the clip by the engine's unscaled clock, so it starts, ends and
/// answers the same with or without a sound device. It falls silent when it is destroyed.
class Voice : public Object {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() override { Stop(); }

    /// From the beginning. With no clip it only stops.
    void Start(std::shared_ptr<AudioClip> clip, const Playback& playback);
    void Adjust(const Playback& playback);
    void Pause();
    void Resume();
    void Stop();

    bool isPlaying() const { return _state == State::Playing; }
    bool isPaused() const { return _state == State::Paused; }
    bool isStopped() const { return _state == State::Stopped; }
    const Playback& playback() const { return _playback; }
    /// Seconds into the clip.
    double position() const { return _position; }

private:
    friend class AudioOutput;
    enum class State { Stopped, Playing, Paused };

    void Advance(float seconds);

    std::shared_ptr<AudioClip> _clip;
    Playback _playback;
    State _state = State::Stopped;
    double _position = 0;
    AudioDevice::Ticket _ticket = 0;
};

}  // namespace glitzway::engine

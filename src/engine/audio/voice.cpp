/*
 * Keeps a clip's state and position by its own count of time, and passes each change on to the
 * sound device when there is one. Starting hands the voice to the audio output and takes a ticket
 * from the device, which later calls use to name the sound. Advancing moves the position on and
 * ends a clip that does not loop.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

constexpr float kLowestPitch = 0.05f;

AudioDevice* Device() {
    AudioOutput* output = ExistingStatic<AudioOutput>();
    return output ? output->device() : nullptr;
}

Playback Playable(Playback playback) {
    playback.gain = std::clamp(playback.gain, 0.f, 1.f);
    // The floor keeps the position moving forward: a pitch of 0 or below becomes 0.05.
    playback.pitch = std::max(kLowestPitch, playback.pitch);
    return playback;
}

}  // namespace

void Voice::Start(std::shared_ptr<AudioClip> clip, const Playback& playback) {
    Stop();
    if (!clip) return;
    _clip = std::move(clip);
    _playback = Playable(playback);
    _state = State::Playing;
    Static<AudioOutput>().Track(*this);
    if (AudioDevice* device = Device()) _ticket = device->Start(_clip, _playback);
}

void Voice::Adjust(const Playback& playback) {
    // Compared after clamping, so asking for a gain of 1.5 when it is already 1 does not bother
    // the device.
    if (Playable(playback) == _playback) return;
    _playback = Playable(playback);
    if (AudioDevice* device = Device()) device->Adjust(_ticket, _playback);
}

void Voice::Pause() {
    if (!isPlaying()) return;
    _state = State::Paused;
    if (AudioDevice* device = Device()) device->Pause(_ticket);
}

void Voice::Resume() {
    if (!isPaused()) return;
    _state = State::Playing;
    if (AudioDevice* device = Device()) device->Resume(_ticket);
}

void Voice::Stop() {
    if (AudioDevice* device = Device()) device->Stop(_ticket);
    _state = State::Stopped;
    _position = 0;
    _ticket = 0;
}

void Voice::Advance(float seconds) {
    if (!isPlaying()) return;
    // At pitch 2, half a second of the clock covers one second of the clip.
    _position += seconds * _playback.pitch;
    if (_playback.loop) {
        _position = std::fmod(_position, _clip->length());
    } else if (_position >= _clip->length()) {
        // The device runs a little behind, so it is left to finish by itself.
        _ticket = 0;
        Stop();
    }
}

}  // namespace glitzway::engine

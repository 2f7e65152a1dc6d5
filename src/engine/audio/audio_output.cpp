/*
 * Moves the tracked voices on by the unscaled frame time, then lets the device catch up, renders
 * the mix if there is a listener, and fires `stepped`. A pause of the application skips all of
 * this and suspends the device too.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/voice.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace glitzway::engine {

AudioOutput::AudioOutput() {
    Application::events().pauseChanged += {this, &AudioOutput::OnPauseChanged};
}

void AudioOutput::OpenDevice() {
    if (!_device) _device = AudioDevice::Open();
    if (!_device) LogInfo("There is no sound device; the game will be silent");
}

void AudioOutput::OpenRenderedDevice(Listener listener) {
    _device = AudioDevice::OpenRendered();
    if (!_device) throw std::runtime_error("the sound library cannot render a mix without speakers");
    _listener = std::move(listener);
}

void AudioOutput::Step() {
    if (_isSuspended) return;
    // The empty reference must be tested first, as the second test goes through it.
    std::erase_if(_voices, [](const Ref<Voice>& voice) { return !voice || voice->isStopped(); });
    for (const Ref<Voice>& voice : _voices) voice->Advance(Time::unscaledDeltaTime());
    if (_device) _device->Collect();
    if (_listener) Render(Time::unscaledDeltaTime());
    stepped(Time::unscaledDeltaTime());
}

void AudioOutput::Render(float seconds) {
    // Whole frames only; the part of one left over goes with the next step.
    _secondsToRender += seconds;
    // A step of 0.015625 s is 689.0625 frames: 689 are rendered now, and the time of the other
    // 0.0625 stays in `_secondsToRender`.
    const auto frames = static_cast<std::size_t>(_secondsToRender * AudioDevice::kRenderedRate);
    _secondsToRender -= static_cast<double>(frames) / AudioDevice::kRenderedRate;
    _rendered.resize(frames * 2);
    _device->Render(_rendered);
    // The buffer is used again at the next step, so a listener that needs the samples longer must
    // copy them.
    _listener(_rendered);
}

void AudioOutput::Track(Voice& voice) {
    // A voice is listed once, since a second entry would advance it twice a step.
    if (std::ranges::find(_voices, &voice, &Ref<Voice>::get) == _voices.end()) _voices.emplace_back(voice);
}

void AudioOutput::OnPauseChanged(bool paused) {
    _isSuspended = paused;
    if (_device) _device->SetSuspended(paused);
}

}  // namespace glitzway::engine

#include "engine/audio/audio_output.h"

#include <algorithm>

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

void AudioOutput::Step() {
    if (_isSuspended) return;
    std::erase_if(_voices, [](const Ref<Voice>& voice) { return !voice || voice->isStopped(); });
    for (const Ref<Voice>& voice : _voices) voice->Advance(Time::unscaledDeltaTime());
    if (_device) _device->Collect();
    stepped(Time::unscaledDeltaTime());
}

void AudioOutput::Track(Voice& voice) {
    if (std::ranges::find(_voices, &voice, &Ref<Voice>::get) == _voices.end()) _voices.emplace_back(voice);
}

void AudioOutput::OnPauseChanged(bool paused) {
    _isSuspended = paused;
    if (_device) _device->SetSuspended(paused);
}

}  // namespace glitzway::engine

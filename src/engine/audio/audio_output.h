#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/base/object.h"
#include "engine/events/event.h"

namespace glitzway::engine {

class Voice;

/// Keeps time for every voice, and holds the sound device if one was opened. All sound stands still while the
/// application is paused. There is one, `Static<AudioOutput>()`.
class AudioOutput : public Object {
public:
    AudioOutput();

    /// Only a host with a window calls this, before anything plays. A machine with no device just stays silent.
    void OpenDevice();
    /// Instead of the speakers: after each step, the mix of the time that the step covered, as left and right samples
    /// in turn at `AudioDevice::kRenderedRate`, goes to `listener`. What a game sounds like is then the same at every
    /// run, however fast its clock goes.
    using Listener = std::function<void(std::span<const float>)>;
    void OpenRenderedDevice(Listener listener);
    AudioDevice* device() const { return _device.get(); }

    /// The engine calls it once a frame.
    void Step();
    /// Fires after the voices have moved on, with the seconds by which they did.
    Event<float> stepped;

private:
    friend class Voice;

    void Track(Voice& voice);
    void OnPauseChanged(bool paused);

    void Render(float seconds);

    std::unique_ptr<AudioDevice> _device;
    Listener _listener;
    std::vector<float> _rendered;
    double _secondsToRender = 0;
    std::vector<Ref<Voice>> _voices;
    bool _isSuspended = false;
};

}  // namespace glitzway::engine

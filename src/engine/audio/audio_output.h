#pragma once

#include <memory>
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
    AudioDevice* device() const { return _device.get(); }

    /// The engine calls it once a frame.
    void Step();
    /// Fires after the voices have moved on, with the seconds by which they did.
    Event<float> stepped;

private:
    friend class Voice;

    void Track(Voice& voice);
    void OnPauseChanged(bool paused);

    std::unique_ptr<AudioDevice> _device;
    std::vector<Ref<Voice>> _voices;
    bool _isSuspended = false;
};

}  // namespace glitzway::engine

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace glitzway::engine {

class AudioClip;

/// How a clip is to sound.
struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const Playback&) const = default;
};

/// The machine's sound output. It only obeys: what counts as playing is decided by `Voice`.
class AudioDevice {
public:
    /// Names one playing of a clip. A ticket that is 0, or whose clip has ended, is ignored.
    using Ticket = std::uint64_t;

    /// None when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open();
    ~AudioDevice();

    /// Answers 0 when every channel is busy.
    Ticket Start(const std::shared_ptr<AudioClip>& clip, const Playback& playback);
    void Adjust(Ticket ticket, const Playback& playback);
    void Pause(Ticket ticket);
    void Resume(Ticket ticket);
    void Stop(Ticket ticket);

    /// Holds all sound where it is.
    void SetSuspended(bool suspended);
    /// Frees the channels that have ended, and the samples of long clips that no longer play.
    void Collect();

private:
    struct Connection;
    struct Channel {
        unsigned source = 0;
        Ticket ticket = 0;
        std::shared_ptr<AudioClip> clip;
    };

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    Channel* Find(Ticket ticket);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void Release(Channel& channel);

    std::unique_ptr<Connection> _connection;
    std::array<Channel, 32> _channels;
    std::map<std::shared_ptr<AudioClip>, unsigned> _buffers;
    Ticket _lastTicket = 0;
};

}  // namespace glitzway::engine

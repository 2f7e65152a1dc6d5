#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace glitzway::engine {

class AudioClip;
class ClipStream;

/// How a clip is to sound.
struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const Playback&) const = default;
};

/// The machine's sound output. It only obeys: what counts as playing is decided by `Voice`. Everything is mixed at
/// `kRenderedRate` and goes through a `Limiter` before it is heard, so that no pile-up of sounds reaches full scale.
/// Short clips are loaded whole and stay loaded; long ones, the music, are read from their file a piece at a time as
/// they play, which `Collect` keeps up with once a frame.
class AudioDevice {
public:
    /// Names one playing of a clip. A ticket that is 0, or whose clip has ended, is ignored.
    using Ticket = std::uint64_t;

    /// The frames a second of the mix.
    static constexpr int kRenderedRate = 44100;

    /// None when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open();
    /// A device with no speakers, whose mix the caller takes a piece at a time with `Render`, whatever the clock
    /// says: what it hears of a game is the same at every run. None when the sound library cannot do that.
    static std::unique_ptr<AudioDevice> OpenRendered();
    ~AudioDevice();

    /// Answers 0 when every channel is busy.
    Ticket Start(const std::shared_ptr<AudioClip>& clip, const Playback& playback);
    void Adjust(Ticket ticket, const Playback& playback);
    void Pause(Ticket ticket);
    void Resume(Ticket ticket);
    void Stop(Ticket ticket);

    /// Holds all sound where it is.
    void SetSuspended(bool suspended);
    /// Reads on the long clips that play, and frees the channels that have ended.
    void Collect();
    /// Whether the clip of that ticket still sounds, or is paused.
    bool IsPlaying(Ticket ticket);
    /// Only for a rendered device: mixes the next frames, as left and right samples in turn, at `kRenderedRate`.
    void Render(std::span<float> frames);

private:
    struct Connection;
    struct Channel {
        unsigned source = 0;
        Ticket ticket = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        bool paused = false;
        /// What feeds a long clip in, and the buffers that take its pieces in turn.
        std::unique_ptr<ClipStream> stream;
        std::array<unsigned, 4> pieces{};
    };

    explicit AudioDevice(std::unique_ptr<Connection> connection);
    Channel* Find(Ticket ticket);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void StartStream(Channel& channel);
    void Refill(Channel& channel);
    /// Answers false once the clip has nothing more to give.
    bool Feed(Channel& channel, unsigned buffer);
    void Release(Channel& channel);

    std::unique_ptr<Connection> _connection;
    std::array<Channel, 32> _channels;
    std::map<std::shared_ptr<AudioClip>, unsigned> _buffers;
    std::string _piece;
    Ticket _lastTicket = 0;
};

}  // namespace glitzway::engine

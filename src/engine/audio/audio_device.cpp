#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include <dlfcn.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/speakers.h"

namespace glitzway::engine {
namespace {

/// Longer clips are read from their file as they play; shorter ones stay loaded once they have played.
constexpr double kLongClipSeconds = 4;
/// The seconds of a long clip that each of its buffers holds. All of them together carry the sound over a frame that
/// the game takes long over, such as the loading of a scene.
constexpr double kPieceSeconds = 0.5;
/// The library spreads a mono clip over the speakers 4.5 dB down. Unless that is made up, music drowns the effects.
constexpr float kMonoGain = 1.68f;

/// Swallows what the sound card library would print.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The sound libraries print their own complaints on the terminal: a machine without a sound card gets a dozen lines
/// from them at every start. The game says what matters in its own words, so theirs are kept to whoever asks for them:
/// ALSOFT_LOGLEVEL set by hand still works. OpenAL reads it on its first call; the card library, which the speakers
/// load by name, is the same one loaded here, and keeps the handler given to it.
/// OpenAL only mixes here, so it is told to look for no output of its own: it would otherwise reach for the machine's
/// sound server as it starts, for nothing.
void QuietenSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("ALSOFT_DRIVERS", "none", 1);
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL)) {
        if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
            reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(&IgnoreAlsaError);
        }
    }
}

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

/// The game's sounds are mixed here, and only then limited and sent on, to the speakers or to whoever renders them.
struct AudioDevice::Connection {
    // Nothing here has a place in space, so headphones get no simulated room. Nothing plays through an effect
    // either, and each of the library's many voices would keep room for some. Samples past full scale are kept, for
    // the game's own limiter to bring down.
    static constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT,
                                             ALC_FALSE,
                                             ALC_OUTPUT_LIMITER_SOFT,
                                             ALC_FALSE,
                                             ALC_MAX_AUXILIARY_SENDS,
                                             0,
                                             ALC_FREQUENCY,
                                             kRenderedRate,
                                             ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             0};

    ~Connection() {
        // The speakers stop asking for the mix before it goes.
        speakers = nullptr;
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    void Mix(std::span<float> frames) {
        alcRenderSamplesSOFT(device, frames.data(), static_cast<ALCsizei>(frames.size() / 2));
        limiter.Process(frames);
    }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, kAttributes) : nullptr;
    Limiter limiter{kRenderedRate};
    std::unique_ptr<Speakers> speakers;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    QuietenSoundLibraries();
    auto connection = std::make_unique<Connection>();
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    Connection& mix = *connection;
    connection->speakers = Speakers::Open(kRenderedRate, [&mix](std::span<float> frames) { mix.Mix(frames); });
    if (!connection->speakers) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRendered() {
    QuietenSoundLibraries();
    auto connection = std::make_unique<Connection>();
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(connection)));
}

void AudioDevice::Render(std::span<float> frames) {
    _connection->Mix(frames);
}

AudioDevice::AudioDevice(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    for (Channel& channel : _channels) {
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(channel.source, AL_MAX_GAIN, kMonoGain);
    }
}

AudioDevice::~AudioDevice() {
    for (Channel& channel : _channels) {
        if (channel.ticket != 0) Release(channel);
        alDeleteSources(1, &channel.source);
    }
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

AudioDevice::Ticket AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, const Playback& playback) {
    const auto channel = std::ranges::find(_channels, Ticket{0}, &Channel::ticket);
    if (channel == _channels.end()) return 0;
    channel->ticket = ++_lastTicket;
    channel->clip = clip;
    Adjust(channel->ticket, playback);
    if (clip->length() < kLongClipSeconds) {
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    } else {
        StartStream(*channel);
    }
    alSourcePlay(channel->source);
    return channel->ticket;
}

void AudioDevice::Adjust(Ticket ticket, const Playback& playback) {
    Channel* channel = Find(ticket);
    if (!channel) return;
    channel->loop = playback.loop;
    alSourcef(channel->source, AL_GAIN, playback.gain * (channel->clip->channels() == 1 ? kMonoGain : 1));
    alSourcef(channel->source, AL_PITCH, playback.pitch);
    // A long clip loops by starting its file over; the source itself would loop only the pieces it holds.
    alSourcei(channel->source, AL_LOOPING, playback.loop && channel->clip->length() < kLongClipSeconds);
}

void AudioDevice::Pause(Ticket ticket) {
    Channel* channel = Find(ticket);
    if (!channel) return;
    channel->paused = true;
    alSourcePause(channel->source);
}

void AudioDevice::Resume(Ticket ticket) {
    Channel* channel = Find(ticket);
    if (!channel || !channel->paused) return;
    channel->paused = false;
    // A long clip that ran dry just before its pause is stopped rather than paused: its next piece restarts it.
    if (StateOf(channel->source) == AL_PAUSED) alSourcePlay(channel->source);
}

void AudioDevice::Stop(Ticket ticket) {
    if (Channel* channel = Find(ticket)) Release(*channel);
}

void AudioDevice::SetSuspended(bool suspended) {
    // A rendered device is suspended by whoever renders it.
    if (_connection->speakers) _connection->speakers->SetPaused(suspended);
}

void AudioDevice::Collect() {
    for (Channel& channel : _channels) {
        if (channel.ticket == 0) continue;
        if (channel.stream) Refill(channel);
        // A long clip that ran dry just before its pause waits for its resumption.
        const bool waits = channel.paused && channel.stream;
        if (!waits && StateOf(channel.source) == AL_STOPPED) Release(channel);
    }
}

bool AudioDevice::IsPlaying(Ticket ticket) {
    const Channel* channel = Find(ticket);
    return channel && ((channel->paused && channel->stream) || StateOf(channel->source) != AL_STOPPED);
}

AudioDevice::Channel* AudioDevice::Find(Ticket ticket) {
    const auto channel = std::ranges::find(_channels, ticket, &Channel::ticket);
    return ticket == 0 || channel == _channels.end() ? nullptr : &*channel;
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    unsigned& buffer = _buffers[clip];
    if (buffer == 0) {
        const std::string samples = clip->ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip->sampleRate());
    }
    return buffer;
}

void AudioDevice::StartStream(Channel& channel) {
    channel.stream = std::make_unique<ClipStream>(*channel.clip);
    alGenBuffers(ALsizei(channel.pieces.size()), channel.pieces.data());
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    for (ALuint buffer : channel.pieces) {
        if (!Feed(channel, buffer)) break;
    }
}

void AudioDevice::Refill(Channel& channel) {
    ALint played = 0;
    alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel.source, 1, &buffer);
        Feed(channel, buffer);
    }
    // A source that ran dry while the game was busy stops by itself, though its clip goes on.
    ALint queued = 0;
    alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 && !channel.paused && StateOf(channel.source) == AL_STOPPED) alSourcePlay(channel.source);
}

bool AudioDevice::Feed(Channel& channel, unsigned buffer) {
    const AudioClip& clip = *channel.clip;
    const auto frames = static_cast<std::size_t>(kPieceSeconds * clip.sampleRate());
    _piece.resize(frames * static_cast<std::size_t>(clip.channels()) * sizeof(std::int16_t));
    const std::size_t bytes = channel.stream->Read(_piece, channel.loop);
    if (bytes == 0) return false;
    alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, _piece.data(), ALsizei(bytes),
                 clip.sampleRate());
    alSourceQueueBuffers(channel.source, 1, &buffer);
    return true;
}

void AudioDevice::Release(Channel& channel) {
    alSourceStop(channel.source);
    alSourcei(channel.source, AL_BUFFER, AL_NONE);
    channel.ticket = 0;
    channel.clip = nullptr;
    channel.paused = false;
    // The pieces go too: whichever channel the next long clip takes gets its own.
    if (std::exchange(channel.stream, nullptr)) alDeleteBuffers(ALsizei(channel.pieces.size()), channel.pieces.data());
}

}  // namespace glitzway::engine

#include "engine/audio/speakers.h"

#include <chrono>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace glitzway::engine {
namespace {

/// The mix is made a piece at a time, about 6 ms of sound.
constexpr int kPieceFrames = 256;
/// Well under a piece, so that a piece played is soon replaced.
constexpr auto kPoll = std::chrono::milliseconds(2);
/// The most that the queue grows to, about 190 ms of sound.
constexpr std::size_t kMostPieces = 32;

/// The frames that the output takes at a time with the library's defaults, where it does not say.
constexpr int kUsualUpdateFrames = 1024;

/// The output takes the sound an update at a time. The queue starts at that and a piece more, so that an update never
/// takes it all: about 29 ms between the mix and the output, with the usual update.
std::size_t FirstPieces(ALCdevice* device) {
    ALCint frequency = 0;
    ALCint refresh = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    const int update = refresh > 0 ? frequency / refresh : kUsualUpdateFrames;
    return static_cast<std::size_t>((update + kPieceFrames - 1) / kPieceFrames + 1);
}

}  // namespace

struct Speakers::Output {
    /// The mix comes in finished: no room, no limiter of the library's own, and each side to its speaker.
    static constexpr ALCint kAttributes[] = {
        ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};

    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, kAttributes) : nullptr;

    ~Output() {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<Speakers> Speakers::Open(int sampleRate, Mix mix) {
    auto output = std::make_unique<Output>();
    if (!output->context) return nullptr;
    return std::unique_ptr<Speakers>(new Speakers(std::move(output), sampleRate, std::move(mix)));
}

Speakers::Speakers(std::unique_ptr<Output> output, int sampleRate, Mix mix)
    : _output(std::move(output)), _mix(std::move(mix)), _feeder([this, sampleRate] { Feed(sampleRate); }) {}

Speakers::~Speakers() {
    _isClosing = true;
    _feeder.join();
}

void Speakers::SetPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(_output->device);
    } else {
        alcDeviceResumeSOFT(_output->device);
    }
}

void Speakers::Feed(int sampleRate) {
    // The game's own context stays current everywhere else.
    alcSetThreadContext(_output->context);
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

    std::vector<ALuint> pieces;
    std::vector<float> piece(2 * kPieceFrames);
    const auto queue = [&](ALuint buffer) {
        _mix(piece);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece.data(), static_cast<ALsizei>(piece.size() * sizeof(float)),
                     sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    const auto lengthen = [&] {
        pieces.emplace_back();
        alGenBuffers(1, &pieces.back());
        queue(pieces.back());
    };
    while (pieces.size() < FirstPieces(_output->device)) lengthen();
    alSourcePlay(source);

    while (!_isClosing) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queue(buffer);
        }
        // A queue that ran dry stops the source: the machine was too busy to wake this thread in time. A longer one
        // keeps it from happening again, for a little more delay.
        ALint state = AL_PLAYING;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) {
            if (pieces.size() < kMostPieces) lengthen();
            alSourcePlay(source);
        }
        std::this_thread::sleep_for(kPoll);
    }

    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(pieces.size()), pieces.data());
    alcSetThreadContext(nullptr);
}

}  // namespace glitzway::engine

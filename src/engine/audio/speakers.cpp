#include "engine/audio/speakers.h"

#include <array>
#include <chrono>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace glitzway::engine {
namespace {

/// A piece and the number queued: about 23 ms of sound between the mix and the output.
constexpr int kPieceFrames = 256;
constexpr int kPieces = 4;
/// Well under a piece, so that the queue never runs dry while the thread sleeps.
constexpr auto kPoll = std::chrono::milliseconds(2);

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
    std::array<ALuint, kPieces> pieces{};
    alGenBuffers(kPieces, pieces.data());

    std::vector<float> piece(2 * kPieceFrames);
    const auto queue = [&](ALuint buffer) {
        _mix(piece);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, piece.data(), static_cast<ALsizei>(piece.size() * sizeof(float)),
                     sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    };
    for (ALuint buffer : pieces) queue(buffer);
    alSourcePlay(source);

    while (!_isClosing) {
        ALint played = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            queue(buffer);
        }
        // A queue that ran dry, when the machine was too busy to wake this thread, stops the source.
        ALint state = AL_PLAYING;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) alSourcePlay(source);
        std::this_thread::sleep_for(kPoll);
    }

    alSourceStop(source);
    alDeleteSources(1, &source);
    alDeleteBuffers(kPieces, pieces.data());
    alcSetThreadContext(nullptr);
}

}  // namespace glitzway::engine

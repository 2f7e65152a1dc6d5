#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/limiter.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "support/engine_test.h"
#include "support/wav_file.h"

namespace glitzway::engine {
namespace {

constexpr std::size_t kSamplesPerSecond = 2 * 44100;

/// Where the speakers write what they would play, raw samples with no header, when the window's library is told to
/// send its sound to a file. All tests share the one file, which each opening of the device starts afresh.
const std::filesystem::path& Speakers() {
    static const TempFolder folder;
    static const std::filesystem::path file = [] {
        setenv("SDL_DISKAUDIOFILE", (folder / "speakers.raw").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        return folder / "speakers.raw";
    }();
    return file;
}

class AudioDeviceTest : public tests::EngineTest {
protected:
    AudioDeviceTest() {
        Speakers();
        Static<AudioOutput>().OpenDevice();
    }

    static AudioDevice& device() { return *Static<AudioOutput>().device(); }

    /// Waits for that much more output, and answers its highest sample. Meanwhile the device is looked after as often
    /// as a frame would.
    float Listen(float seconds) const {
        const std::size_t start = std::filesystem::file_size(Speakers()) / sizeof(float) * sizeof(float);
        std::vector<float> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        const std::size_t size = samples.size() * sizeof(float);
        while (std::filesystem::file_size(Speakers()) < start + size) {
            device().Collect();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::memcpy(samples.data(), ReadFile(Speakers())->data() + start, size);
        return std::ranges::max(samples);
    }

    float ListenOnceSettled(float seconds) const {
        Listen(0.1f);
        return Listen(seconds);
    }

    /// Music-like: long enough to be read from its file as it plays, and a steady tone all through.
    std::shared_ptr<AudioClip> LongTone() const {
        std::vector<std::int16_t> samples(2 * 44100 * 9 / 2);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 2 / 50) % 2 ? 12000 : -12000;
        tests::WriteWav(dataFolder / "tone.wav", 2, 44100, samples);
        return std::make_shared<AudioClip>(dataFolder / "tone.wav");
    }
};

TEST_F(AudioDeviceTest, TheSpeakersFollowPlayingMutingAndPausing) {
    ASSERT_TRUE(Static<AudioOutput>().device());
    AudioManager::StartPlaylist("Music", "Game");
    EXPECT_GT(ListenOnceSettled(0.2f), 0.03f);
    AudioManager::SetPlaylistsMuted(true);
    EXPECT_LT(ListenOnceSettled(0.05f), 0.001f);
    AudioManager::SetPlaylistsMuted(false);
    AudioManager::PauseEverything();
    EXPECT_LT(ListenOnceSettled(0.05f), 0.001f);
    AudioManager::ResumePlaylists();
    EXPECT_GT(ListenOnceSettled(0.2f), 0.03f);

    AudioManager::PausePlaylists();
    AudioManager::PlaySound("character_unlocked");
    EXPECT_GT(ListenOnceSettled(0.2f), 0.03f);
    AudioManager::SetBusMuted("Sound", true);
    EXPECT_LT(ListenOnceSettled(0.05f), 0.001f);
}

// Six loud tones at once would reach more than twice full scale; the speakers get them just under the limiter's
// ceiling, and as loud as that allows.
TEST_F(AudioDeviceTest, APileUpOfLoudSoundsStaysUnderTheCeiling) {
    ASSERT_TRUE(Static<AudioOutput>().device());
    const std::shared_ptr<AudioClip> tone = LongTone();
    for (int i = 0; i < 6; ++i) device().Start(tone, {.gain = 1, .pitch = 1, .loop = true});
    const float loudest = ListenOnceSettled(0.3f);
    const float ceiling = std::pow(10.f, LimiterShape{}.ceilingDecibels / 20);
    EXPECT_LE(loudest, ceiling + 1e-4f);
    EXPECT_GT(loudest, ceiling * 0.95f);
}

// Played eight times as fast, the 4.5 s tone lasts about half a second, and its pieces run out in a quarter.
TEST_F(AudioDeviceTest, ALongClipLoopsPastItsEndGoesOnAfterRunningDryAndStopsWhenTold) {
    ASSERT_TRUE(Static<AudioOutput>().device());
    const AudioDevice::Ticket ticket = device().Start(LongTone(), {.gain = 1, .pitch = 8, .loop = true});
    Listen(0.8f);
    EXPECT_GT(Listen(0.3f), 0.1f);
    // A game busy for longer than the pieces last: the sound breaks off, and comes back at the next frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_GT(ListenOnceSettled(0.2f), 0.1f);
    EXPECT_TRUE(device().IsPlaying(ticket));
    // Paused just after it ran dry, it stays silent but kept until it is resumed.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    device().Pause(ticket);
    EXPECT_LT(ListenOnceSettled(0.1f), 0.001f);
    EXPECT_TRUE(device().IsPlaying(ticket));
    device().Resume(ticket);
    EXPECT_GT(ListenOnceSettled(0.2f), 0.1f);

    device().Stop(ticket);
    EXPECT_FALSE(device().IsPlaying(ticket));
    EXPECT_LT(ListenOnceSettled(0.1f), 0.001f);
}

TEST_F(AudioDeviceTest, ALongClipThatEndsFallsSilentAndFreesItsChannel) {
    ASSERT_TRUE(Static<AudioOutput>().device());
    const AudioDevice::Ticket ticket = device().Start(LongTone(), {.gain = 1, .pitch = 8, .loop = false});
    EXPECT_GT(ListenOnceSettled(0.2f), 0.1f);
    EXPECT_TRUE(device().IsPlaying(ticket));
    Listen(0.5f);
    EXPECT_LT(Listen(0.2f), 0.001f);
    EXPECT_FALSE(device().IsPlaying(ticket));
}

}  // namespace
}  // namespace glitzway::engine

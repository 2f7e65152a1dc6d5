#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

constexpr std::size_t kSamplesPerSecond = 2 * 44100;

/// Has the sound library write to a file what it would send to the speakers. The library reads its settings once, so
/// there can be only one such test in a process.
class AudioDeviceTest : public tests::EngineTest {
protected:
    AudioDeviceTest() {
        WriteFileAtomically(
            dataFolder / "sound.conf",
            "[general]\nfrequency=44100\nchannels=stereo\nsample-type=float32\n[wave]\nfile=" + _file.string());
        setenv("ALSOFT_CONF", (dataFolder / "sound.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        Static<AudioOutput>().OpenDevice();
    }

    /// Waits for that much more output, and answers its highest sample.
    float Listen(float seconds) const {
        const std::size_t start = std::filesystem::file_size(_file) / sizeof(float) * sizeof(float);
        std::vector<float> samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        const std::size_t size = samples.size() * sizeof(float);
        while (std::filesystem::file_size(_file) < start + size)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::memcpy(samples.data(), ReadFile(_file)->data() + start, size);
        return std::ranges::max(samples);
    }

    float ListenOnceSettled(float seconds) const {
        Listen(0.1f);
        return Listen(seconds);
    }

private:
    std::filesystem::path _file = dataFolder / "speakers.wav";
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

}  // namespace
}  // namespace glitzway::engine

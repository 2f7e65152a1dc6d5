/*
 * Drives one AudioSource through playing, pausing, looping, muting and hiding, and reads back its
 * position, gain and whether it plays. The fixture gives each test a fresh source with a short
 * clip already set.
 */
#include "engine/audio/audio_source.h"

#include "engine/resources/resources.h"
#include "support/engine_test.h"

namespace glitzway::engine {
namespace {

class AudioSourceTest : public tests::EngineTest {
protected:
    // The source is spawned by its member initializer, which runs before this body.
    AudioSourceTest() { source->SetClip(Resources::Load<AudioClip>("Sounds/general_button")); }

    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, PlayResumesAPausedSourceAndRestartsAPlayingOne) {
    source->Play();
    Step(3);
    source->Pause();
    StepSeconds(1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The second spent paused adds nothing: the position is still that of the three frames played.
    EXPECT_FLOAT_EQ(source->time(), 3 * Time::kStep);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    StepSeconds(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopGoesOnMutedUntilItsObjectIsHidden) {
    source->SetOutputGroup({"Quiet", 0.25f});
    source->Play();
    source->SetLoop(true);
    EXPECT_EQ(source->gain(), 0.25f);
    source->SetMute(true);
    // Two seconds outlast the clip, which the test above sees finish within one, so only the loop
    // keeps it going. Muting takes the gain to 0 but does not stop it.
    StepSeconds(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->gain(), 0);

    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsSilent) {
    source->SetClip(Resources::Load<AudioClip>("Sounds/nothing"));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace glitzway::engine

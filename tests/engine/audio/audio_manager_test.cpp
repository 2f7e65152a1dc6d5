/*
 * Plays sound events and playlist clips by name and checks what comes of it: the names and gains a
 * recorder hears, how many voices of an event still play, the music's gain and the lines logged.
 * The tests step time by hand, and where the moment matters they measure their steps by the length
 * of the loaded clip. Muting, pausing and fading are thus seen through gains and counts, without
 * listening to a device.
 */
#include "engine/audio/audio_manager.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_bank.h"
#include "engine/resources/resources.h"
#include "engine/types/json.h"
#include "support/engine_test.h"
#include "support/sound_recorder.h"

namespace glitzway::engine::AudioManager {
namespace {

using testing::ElementsAre;
using AudioManagerTest = tests::EngineTest;

float LengthOf(const std::string& clip) {
    return static_cast<float>(Resources::Load<AudioClip>(clip)->length());
}

// An empty name is neither played nor logged, while an unknown one is logged and dropped without
// an exception.
TEST_F(AudioManagerTest, PlaysKnownEventsAndComplainsOfOthers) {
    const tests::SoundRecorder sounds;
    PlaySound("coin", 0.5f, 1.25f);
    PlaySound("");
    PlaySound("kazoo");
    TriggerPlaylistClip("Polka");

    EXPECT_THAT(sounds.names(), ElementsAre("coin"));
    EXPECT_THAT(sounds.gains(), ElementsAre(0.5f));
    EXPECT_THAT(logLines, ElementsAre("There is no sound event 'kazoo'", "There is no playlist clip 'Polka'"));

    // Content is stricter than a call in the game: an unknown name there throws when it is read.
    SoundName name;
    EXPECT_NO_THROW(ReadContent(Json("coin"), name));
    EXPECT_THROW(ReadContent(Json("kazoo"), name), ContentError);
}

// At pitch 2 the second sound lasts half the clip. After 0.4 lengths both play, after 0.8 only the
// one at pitch 1, after 1.2 neither, although scaled time stands still.
TEST_F(AudioManagerTest, ASoundLastsByItsPitchWhateverTheTimeScale) {
    Time::SetTimeScale(0);
    PlaySound("revive");
    PlaySound("revive", 1, 2);
    const float length = LengthOf(SoundBank::Current().events.at("revive").clip);
    for (int playing : {2, 1, 0}) {
        StepSeconds(length * 0.4f);
        EXPECT_EQ(CountPlaying("revive"), playing);
    }
}

// The limit counts per event, so fifty coins must not push out the one revive.
TEST_F(AudioManagerTest, AFloodOfOneEventKeepsToItsOwnVoices) {
    PlaySound("revive");
    for (int i = 0; i < 50; ++i) PlaySound("coin");

    EXPECT_EQ(CountPlaying("coin"), SoundBank::Current().events.at("coin").voices);
    EXPECT_EQ(CountPlaying("revive"), 1);
}

// Three switches act together: the sound bus, the playlists and everything. Lifting the last must
// bring back whatever the first two say.
TEST_F(AudioManagerTest, UnmutingEverythingLeavesThePlayersOwnSwitches) {
    for (bool switchedOff : {true, false}) {
        const tests::SoundRecorder sounds;
        SetBusMuted("Sound", switchedOff);
        SetPlaylistsMuted(switchedOff);
        SetEverythingMuted(true);
        StartPlaylist("Music", "Menu");
        PlaySound("coin");
        EXPECT_EQ(musicGain(), 0);

        SetEverythingMuted(false);
        PlaySound("coin");
        // A muted sound still reaches the recorder, with gain 0, so both coins are listed in each
        // pass.
        EXPECT_THAT(sounds.gains(), ElementsAre(0, switchedOff ? 0 : 1));
        EXPECT_EQ(musicGain(), switchedOff ? 0 : 1);
    }
}

// A paused sound is not counted as playing. The menu_press goes on although it began before the
// pause, so not every earlier sound is held.
TEST_F(AudioManagerTest, PausingEverythingSparesLaterSoundsAndEndsWithTheNextMusic) {
    StartPlaylist("Music", "Game");
    PlaySound("revive");
    PlaySound("menu_press");
    PauseEverything();
    PlaySound("pause_countdown");
    Step();

    EXPECT_EQ(musicGain(), 0);
    EXPECT_EQ(CountPlaying("revive"), 0);
    EXPECT_EQ(CountPlaying("menu_press"), 1);
    EXPECT_EQ(CountPlaying("pause_countdown"), 1);

    // No resume is called here: starting a playlist is enough to bring the music back.
    StartPlaylist("Music", "Menu");
    EXPECT_EQ(musicGain(), 1);
}

TEST_F(AudioManagerTest, MusicFadesOverToANewClipButNotToItself) {
    StartPlaylist("Music", "Menu");
    SetPlaylistMasterVolume(0.5f);
    TriggerPlaylistClip("Game");
    Step(3);
    // Three frames in, the new clip has begun to sound but is still short of the master volume of
    // 0.5.
    EXPECT_THAT(musicGain(), testing::AllOf(testing::Gt(0), testing::Lt(0.4f)));

    StepSeconds(100);
    TriggerPlaylistClip("Game");
    EXPECT_EQ(currentPlaylistClip(), "Game");
    // No step lies between the trigger and this check, so a fade begun afresh would show as a
    // lower gain.
    EXPECT_EQ(musicGain(), 0.5f);
}

TEST_F(AudioManagerTest, AClipWaitsOutAPauseAndThenLeadsToItsFollower) {
    TriggerPlaylistClip("RunEndStart");
    // Half a second is left to play. Each pause below lasts two, so a clip that ran on through
    // either would already have given way to its follower.
    StepSeconds(LengthOf("playlists/Music/RunEndStart") - 0.5f);
    PausePlaylists();
    StepSeconds(2);
    ResumePlaylists();
    runningEngine->SetPaused(true);
    StepSeconds(2);
    runningEngine->SetPaused(false);
    EXPECT_EQ(currentPlaylistClip(), "RunEndStart");

    StepSeconds(1);
    EXPECT_EQ(currentPlaylistClip(), "RunEndLoop");
    TriggerPlaylistClip("RunEndEnd");
    StepSeconds(5);
    // RunEndEnd has no follower, so the current clip's name ends up empty.
    EXPECT_EQ(currentPlaylistClip(), "");
}

}  // namespace
}  // namespace glitzway::engine::AudioManager

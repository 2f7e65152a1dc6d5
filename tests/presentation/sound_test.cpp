/*
 * Checks how the sound manager's layers keep and lose mutes and pauses across restarts, adverts
 * and timed sounds. The tests act through two services: SoundManager, which mutes, pauses and
 * plays, and PauseGameMusicSignal, whose true begins an advert and whose false ends it. Mutes
 * outlive driver().Restart(), so later parts of a test clear them with UnMuteAllLayers before
 * going on.
 */
#include <fmt/format.h>

#include "engine/audio/audio_manager.h"
#include "engine/storage/preferences.h"
#include "presentation/sound/pause_game_music.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using enum SoundLayer;

class SoundLayers : public StageTest {
protected:
    // Fetched anew at each call, so a test that restarts the game does not go on with a manager
    // from before the restart.
    static SoundManager& sounds() { return *Fetch<SoundManager>(); }
    static bool Playing(SoundLayer layer) { return sounds().IsClipPlaying("general_button", layer); }
    static std::pair<bool, bool> Muted() { return {sounds().IsLayerMuted(Main), sounds().IsLayerMuted(Music)}; }

    const SoundList click{"general_button"};
};

TEST_F(SoundLayers, RememberTheirMuteButNotTheirPauseAndAnAdvertsMuteOutlastsAQuit) {
    sounds().MuteSoundLayer(Music);
    sounds().PauseSoundLayer(Main);
    for (SoundLayer layer : kSoundLayers) sounds().PlayButtonClick(layer);
    EXPECT_FALSE(Playing(Music) || Playing(Main));

    // Lifts the music's mute, so that the mutes found after the restart can only be the advert's.
    sounds().UnMuteAllLayers();
    Fetch<PauseGameMusicSignal>()->Dispatch(true);  // An advert during which the game is quit.
    driver().Restart();
    AwaitScene("Load");
    EXPECT_EQ(Muted(), std::pair(true, true)) << "the game starts muted";
    // The advert that opens the second launch finds both layers muted by the last one, quit in the middle, and
    // takes that for no choice of the player's: as it ends, the player hears the game again.
    Play("step 5\nkey Escape\nstep 5");
    EXPECT_EQ(Muted(), std::pair(false, false));
    sounds().PlayButtonClick(Main);
    EXPECT_TRUE(Playing(Main)) << "the pause is gone";
}

TEST_F(SoundLayers, TwoLaunchesQuitDuringTheirAdvertsStillGiveBackThePlayersSound) {
    sounds().MuteSoundLayer(Music);  // the player's own choice
    for (int launch = 0; launch < 2; ++launch) {
        // No end comes before the restart, so the second round's advert begins with both layers
        // already muted by the first. It must neither take that for the player's choice nor forget
        // the real one.
        Fetch<PauseGameMusicSignal>()->Dispatch(true);
        driver().Restart();
        AwaitScene("Load");
        EXPECT_EQ(Muted(), std::pair(true, true)) << "launch " << launch;
    }
    Fetch<PauseGameMusicSignal>()->Dispatch(true);
    Fetch<PauseGameMusicSignal>()->Dispatch(false);
    EXPECT_EQ(Muted(), std::pair(true, true)) << "the player had muted the music, so both stay muted";

    sounds().UnMuteAllLayers();
    for (int launch = 0; launch < 2; ++launch) {
        Fetch<PauseGameMusicSignal>()->Dispatch(true);
        driver().Restart();
        AwaitScene("Load");
    }
    Fetch<PauseGameMusicSignal>()->Dispatch(true);
    Fetch<PauseGameMusicSignal>()->Dispatch(false);
    EXPECT_EQ(Muted(), std::pair(false, false)) << "nothing was the player's";
}

TEST_F(SoundLayers, ATimedLoopResumesAfterAPauseAndStillEnds) {
    sounds().PlayTimedSound(click, Main, 2);
    sounds().PlaySound(click, Music, true);
    Step(30);
    sounds().PauseSoundLayer(Main);
    Step(30);
    EXPECT_FALSE(Playing(Main));
    sounds().UnPauseSoundLayer(Main);
    Step(30);
    EXPECT_TRUE(Playing(Main));
    // At 60 steps a second, 90 steps or 1.5 s had passed at the check above. Now it is 180, or 150
    // without the pause, so the two seconds are over whichever way the pause counts.
    Step(90);
    EXPECT_FALSE(Playing(Main));
    EXPECT_TRUE(Playing(Music));
}

TEST_F(SoundLayers, AnAdvertStoresItsMuteAndUnmutesOnlyWhatThePlayerHadNotMuted) {
    using Layers = std::pair<bool, bool>;  // Main, Music
    struct Case {
        Layers before;
        int requests;
        Layers after;
    };
    auto advert = Fetch<PauseGameMusicSignal>();
    // One muted layer is enough to keep both muted afterwards: {true, false} ends as {true, true}.
    // Requests do not add up: three begins need one end, and the later ones leave what the first
    // one found.
    for (auto [before, requests, after] :
         {Case{{false, false}, 1, {false, false}}, Case{{true, false}, 1, {true, true}},
          Case{{false, true}, 1, {true, true}}, Case{{true, true}, 1, {true, true}},
          Case{{false, false}, 2, {false, false}}, Case{{false, true}, 3, {true, true}}}) {
        const std::string label = fmt::format("{} {} muted, {} requests", before.first, before.second, requests);
        sounds().UnMuteAllLayers();
        if (before.first) sounds().MuteSoundLayer(Main);
        if (before.second) sounds().MuteSoundLayer(Music);
        for (int request = 0; request < requests; ++request) advert->Dispatch(true);
        EXPECT_EQ(Muted(), Layers(true, true)) << label;
        // Stored while the advert still runs, so that a quit in the middle of it leaves the mute
        // behind.
        EXPECT_EQ(engine::Preferences::GetInt("soundMute/Main"), 1) << label;
        EXPECT_TRUE(engine::AudioManager::everythingMuted()) << label;
        advert->Dispatch(false);
        EXPECT_FALSE(engine::AudioManager::everythingMuted()) << label;
        EXPECT_EQ(Muted(), after) << label;
        EXPECT_EQ(engine::Preferences::GetInt("soundMute/Music"), after.second ? 1 : 0) << label;
    }

    // An end with no beginning leaves what the player set after the last advert.
    sounds().UnMuteAllLayers();
    advert->Dispatch(true);
    advert->Dispatch(false);
    // The last advert found nothing muted, so a stray end acting on that would undo this mute.
    sounds().MuteSoundLayer(Main);
    advert->Dispatch(false);
    EXPECT_EQ(Muted(), Layers(true, false));
}

}  // namespace
}  // namespace glitzway::tests

#include "engine/audio/audio_manager.h"
#include "presentation/sound/pause_game_music.h"
#include "presentation/stage_test.h"

namespace glitzway::tests {
namespace {

using namespace presentation;
using enum SoundLayer;

class SoundLayers : public StageTest {
protected:
    static SoundManager& sounds() { return *Fetch<SoundManager>(); }
    static bool Playing(SoundLayer layer) { return sounds().IsClipPlaying("general_button", layer); }
    static std::pair<bool, bool> Muted() { return {sounds().IsLayerMuted(Main), sounds().IsLayerMuted(Music)}; }

    const SoundList click{"general_button"};
};

TEST_F(SoundLayers, RememberTheirMuteButNotTheirPause) {
    sounds().MuteSoundLayer(Music);
    sounds().PauseSoundLayer(Main);
    for (SoundLayer layer : kSoundLayers) sounds().PlayButtonClick(layer);
    EXPECT_FALSE(Playing(Music) || Playing(Main));

    Fetch<PauseGameMusicSignal>()->Dispatch(true);  // Nor the mute of an advert during which the game is quit.
    driver().Restart();
    AwaitScene("Load");
    Play("step 5\nkey Escape\nstep 5");  // The advert that opens a second session mutes both layers.
    for (SoundLayer layer : kSoundLayers) sounds().PlayButtonClick(layer);
    EXPECT_FALSE(Playing(Music));
    EXPECT_TRUE(Playing(Main));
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
    Step(90);
    EXPECT_FALSE(Playing(Main));
    EXPECT_TRUE(Playing(Music));
}

TEST_F(SoundLayers, AnAdvertLeavesEachAsThePlayerHadIt) {
    auto advert = Fetch<PauseGameMusicSignal>();
    for (auto before : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        sounds().UnMuteAllLayers();
        if (before.first) sounds().MuteSoundLayer(Main);
        if (before.second) sounds().MuteSoundLayer(Music);
        advert->Dispatch(true);
        advert->Dispatch(true);
        EXPECT_EQ(Muted(), std::pair(true, true));
        EXPECT_TRUE(engine::AudioManager::everythingMuted());
        advert->Dispatch(false);
        EXPECT_FALSE(engine::AudioManager::everythingMuted());
        EXPECT_EQ(Muted(), before);
        advert->Dispatch(false);
        EXPECT_EQ(Muted(), before) << "after an end that had no beginning";
    }
}

}  // namespace
}  // namespace glitzway::tests

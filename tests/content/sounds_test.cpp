/*
 * Renders small JSON recipes to samples and measures them, checks the chord notation by itself,
 * and runs YAML recipes through the build step to compare the problems it reports. Play takes a
 * recipe from text to the first rendered sound, Between cuts a window given in seconds, and Hertz
 * or Peak judges that window. No reference audio is kept: expected pitch, silence and loudness
 * follow from the numbers in the recipe.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/frame/build.h"
#include "content/sounds/sound_step.h"
#include "content/sounds/synthesiser.h"
#include "engine/base/files.h"
#include "support/temp_folder.h"

namespace glitzway::content::sounds {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

Samples Play(std::string_view recipe) {
    return Synthesise(ReadRecipe(engine::ParseJson(recipe))).front();
}

std::span<const float> Between(const Samples& samples, float from, float to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// Counts upward crossings of zero, one per cycle for a plain tone, so 220 rises in half a second
// give 440. One crossing more or less shifts a 0.2 second window by 5 Hz, which is why the shorter
// windows get a tolerance of 6.
float Hertz(std::span<const float> samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

TEST(Synthesiser, PlaysNotesInTuneAndSwingsTheSecondOfEachBeat) {
    // A beat lasts one second and swing puts its second step at 0.7, so the four steps begin at 0,
    // 0.7, 1 and 1.7. Holding 0.8 of the first step ends it near 0.56, before the silence measured
    // from 0.65.
    const Samples samples = Play(R"({"tempo": 60, "swing": 0.7, "room": 0,
        "lines": [{"instrument": [{}], "notes": "A4 C#5 - Bb3", "hold": 0.8}]})");

    EXPECT_NEAR(Hertz(Between(samples, 0, 0.5f)), 440, 3);
    EXPECT_LT(Peak(Between(samples, 0.65f, 0.69f)), 0.001f);
    EXPECT_NEAR(Hertz(Between(samples, 0.71f, 0.91f)), 554, 6);
    EXPECT_LT(Peak(Between(samples, 1.1f, 1.69f)), 0.001f);
    EXPECT_NEAR(Hertz(Between(samples, 1.71f, 1.91f)), 233, 6);
}

TEST(Synthesiser, LevelsASoundAndTamesItsPeaksUnderTheRoomLeftForOthers) {
    EXPECT_NEAR(Loudness(Play(R"({"level": -20, "tones": [{"wave": "saw", "gain": 50}]})")), 0.1f, 0.001f);

    const Samples quiet = Play(R"({"level": -40, "tones": [{"wave": "noise", "release": 0}]})");
    const Samples loud = Play(R"({"level": 6, "tones": [{"wave": "noise", "release": 0}]})");
    EXPECT_NEAR(Peak(loud), 0.5f, 0.001f);
    // Tamed, not just turned down: louder than the same noise scaled to that peak.
    EXPECT_GT(Loudness(loud), 1.05f * Loudness(quiet) * 0.5f / Peak(quiet));
    EXPECT_EQ(loud.back(), 0);
}

TEST(Synthesiser, ANoteHeldAcrossTheEndOfALoopGoesOnAtItsStart) {
    // The bar has 8 steps in 2 seconds. The note starts at step 7 and lasts 3, so its last 2
    // steps, half a second, sound at the start of the loop.
    const Samples loop = Play(R"({"tempo": 120, "loopBars": 1, "lines": [{"instrument": [{}], "notes": "-:7 C3:3"}]})");

    ASSERT_EQ(loop.size(), SampleCount(2));
    EXPECT_GT(Peak(Between(loop, 0, 0.2f)), 0.1f);
    // Extends the line through the last two samples by one more; the first sample must land there,
    // or the seam would be heard as a jump.
    EXPECT_NEAR(loop.front(), 2 * loop.back() - loop[loop.size() - 2], 0.001f);
}

TEST(Notation, VoicesChordsAroundMiddleCAndSharesABarAmongThem) {
    const std::vector<Chord> chords = ParseChords("Dm | Bb6 C7");

    ASSERT_EQ(chords.size(), 3u);
    EXPECT_THAT(chords[0].keys, ElementsAre(62, 65, 57, 74));
    EXPECT_THAT(chords[1].keys, ElementsAre(58, 62, 65, 55));
    // The second bar starts at step 8 and its two chords get 4 steps each, hence 12.
    EXPECT_EQ(chords[2].start, 12);
}

TEST(SoundStep, NamesTheLineOfAMistake) {
    struct Case {
        std::string recipe;
        std::string problem;
    };
    const Case cases[] = {
        {"lines:\n- instrument: [{}]\n  notes: C4:7 | D4", "Bad.yaml:3: bar 1 is not 8 steps long"},
        {"lines:\n- instrument: [{}]\n  notes: C4 D", "Bad.yaml:3: 'D' is not a note"},
        {"lines:\n- instrument: [{}]\n  notes: '*'", "Bad.yaml:3: '*' needs"},
        {"tones: [{}]\nchords: F6 | G9", "Bad.yaml:2: 'G9' is not a chord"},
        {"tones:\n- {}\n- {vowels: wow}", "Bad.yaml:3: the vowels are"},
        {"tones: [{}]\nmusic: {then: Nothing}", "Bad.yaml:2: the playlist has no clip 'Nothing'"},
        {"level: -10", "Bad.yaml:1: the recipe is silent"},
    };
    for (const auto& [recipe, problem] : cases) {
        // A fresh folder for each case keeps one recipe's problems out of the next.
        const tests::TempFolder folder;
        engine::WriteFileAtomically(folder / "content/sounds/playlists/Music/Bad.yaml", recipe);
        Build build({folder / "content", folder / "package", folder / "record"});
        BuildSounds(build);

        EXPECT_FALSE(build.Finish());
        EXPECT_THAT(build.problems().lines(), Contains(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace glitzway::content::sounds

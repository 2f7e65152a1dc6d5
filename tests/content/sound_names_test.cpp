/*
 * Checks that names of sounds and the sounds themselves match in both directions: a name used in
 * code or content must have a sound, and a sound must be used by something. The sounds are built
 * first, then CheckSoundNames compares them with the content and with a list that stands for the
 * names in code.
 */
#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/sound_names/check_sound_names.h"
#include "content/sounds/sound_step.h"

namespace glitzway::content {
namespace {

using engine::SoundInCode;
using testing::EndsWith;
using testing::UnorderedElementsAre;

using SoundNames = tests::ContentFolder;

TEST_F(SoundNames, FindsEveryNameAndReportsWhatNothingPlays) {
    // The braces are plain YAML, an empty tone, because this text is only ever an argument of
    // fmt::format and never its pattern.
    const std::string tone = "tones: [{}]";
    for (const char* recipe : {"events/run/hop", "events/run/unheard", "playlists/Music/Tail", "playlists/Music/Orphan",
                               "Sounds/tap", "Sounds/spare"}) {
        Put(fmt::format("sounds/{}.yaml", recipe), tone);
    }
    // Loop is named in the code below, and Tail only here as what follows it, which is enough to
    // count as played.
    Put("sounds/playlists/Music/Loop.yaml", tone + "\nmusic: {then: Tail}");
    Put("assets/SoundMapping.yaml",
        "type: SoundMapping\nGeneralButtonClick: [tap, gone]\nMenuSlideIn: [tap]\nMenuSlideOut: [tap]\n"
        "MatchStart: [tap]\nMatchEndList: [tap]");
    Put("database/interaction_config.yaml", "- {id: default, dictionary: {PlayerCoin: {sound: hop}}}");
    Build sounds = NewBuild();
    sounds::BuildSounds(sounds);
    ASSERT_TRUE(sounds.Finish());

    // Without a kind the name is looked up as a sound event. It has a variable of its own so that
    // the expected problem can quote the line recorded in `where`.
    const SoundInCode missing{"missing"};
    // Naming the playlist Music does not count as playing each of its clips, so Orphan is still
    // reported.
    const std::vector<SoundInCode> code{{"Loop", SoundInCode::Kind::Clip},
                                        {"Music", SoundInCode::Kind::Playlist},
                                        {"Encore", SoundInCode::Kind::Clip},
                                        missing};
    Build build = NewBuild();
    sound_names::CheckSoundNames(build, code);

    EXPECT_FALSE(build.Finish());
    EXPECT_THAT(
        build.problems().lines(),
        UnorderedElementsAre(EndsWith(fmt::format("{}: there is no sound event 'missing'", missing.where.line())),
                             EndsWith(fmt::format("{}: there is no playlist clip 'Encore'", code[2].where.line())),
                             EndsWith("assets/SoundMapping.yaml:2: there is no clip 'Sounds/gone'"),
                             EndsWith("sounds/events/run/unheard.yaml:1: nothing plays the sound event 'unheard'"),
                             EndsWith("sounds/playlists/Music/Orphan.yaml:1: nothing plays the clip 'Orphan' of "
                                      "the playlist 'Music'"),
                             EndsWith("sounds/Sounds/spare.yaml:1: nothing plays the clip 'Sounds/spare'")));
}

}  // namespace
}  // namespace glitzway::content

/*
 * Checks two rules of wording, first on bare strings and then on whole content builds.
 * FindOtherName looks for a power-up called by anything but its own name, and FindTitleCase for a
 * capital that neither a sentence's start nor a name accounts for. The fixture's tests write YAML
 * files, build the database or the scenes from them, and expect each fault at the file and line
 * where its text was written.
 */
#include "content/frame/names_check.h"

#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/database/build_database.h"
#include "content/database/tables/all_tables.h"
#include "content/scenes/build_scenes.h"
#include "content/scenes/power_up_names.h"

namespace glitzway::content {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(NamesCheck, APowerUpReadsByItsOwnNameAlone) {
    struct Case {
        // `written` is the wrong name exactly as the text spells it, capitals included; empty
        // means that the text passes.
        std::string_view text, written;
    };
    // Case counts: "Super costume" passes and "super costume" does not. Whole words count too, so
    // "Magnetic" is not taken for the magnet.
    const Case cases[] = {
        {"Grab the Super costume once", ""},
        {"The Fame boost doubles the fame you earn", ""},
        {"Shoes! Jump higher and further.", ""},
        {"Magnetic Personality", ""},
        {"Tabloid Magnet", ""},
        {"In the super costume, you fly above it all", "super costume"},
        {"The fame booster doubles the fame you earn", "fame booster"},
        {"Fame Booster! Fame comes twice as fast.", "Fame Booster"},
        {"Bouncy shoes clear a bus in one jump", "Bouncy shoes"},
        {"Bouncy Shoes! Jump higher and further.", "Bouncy Shoes"},
        {"Candy Bubble! Bounce clean over the traffic.", "Candy Bubble"},
        {"Collect coins with the magnet", "magnet"},
    };
    const auto names = PowerUpNames();
    for (const auto& [text, written] : cases) {
        const std::optional<OtherName> other = FindOtherName(text, names);
        EXPECT_EQ(other ? other->written : "", written) << text;
    }
}

TEST(NamesCheck, ATitleIsInSentenceCaseWithItsNamesCapitalised) {
    struct Case {
        std::string_view text, word;
    };
    // The first capital out of place is the one returned. A full stop or an exclamation mark
    // allows a new capital but a comma does not, hence the second "Up". "Fame Boost" fails at
    // "Boost" because the name is "Fame boost", while words wholly in capitals pass.
    const Case cases[] = {
        {"Daily reward", ""},
        {"Get 10,000 coins and 15 Edgars!", ""},
        {"Upgrade the Magnet, then the Super costume", ""},
        {"Stella meets the City of Monster City", ""},
        {"BUY NOW! OK", ""},
        {"Nobody knows you. Yet.", ""},
        {"Extra, extra", ""},
        {"Daily Reward", "Reward"},
        {"Get 10,000 Coins and 15 Edgars!", "Coins"},
        {"Handful of Coins", "Coins"},
        {"Fame Boost", "Boost"},
        {"Up, Up and away", "Up"},
    };
    const std::vector<std::string_view> names = CapitalisedNames();
    for (const auto& [text, word] : cases) {
        EXPECT_EQ(FindTitleCase(text, names).value_or(""), word) << text;
    }
}

class NamesInContent : public tests::ContentFolder {};

TEST_F(NamesInContent, TheDatabaseAndTheTemplatesAreCheckedAtTheLineOfEachText) {
    // Each entry has a line of its own, so the 2 in the expected problem proves that the second is
    // meant; the first uses the proper name and must stay out of the list.
    Put("database/text_config.yaml",
        "- {id: a, value: Grab the Magnet once}\n- {id: b, value: The fame booster doubles your fame}");
    Build rows = NewBuild();
    BuildDatabase(rows, AllTables());
    rows.Finish();
    EXPECT_THAT(Problems(rows), ElementsAre(StartsWith("database/text_config.yaml:2: 'fame booster' is another name "
                                                       "for the power-up 'Fame boost'")));

    Put("project.yaml", "productName: Test");
    Put("templates/Tip.yaml", "children:\n  Label:\n    Text: {text: Candy Bubble! Bounce clean over the traffic.}");
    Put("templates/Name.yaml", "children:\n  Label:\n    Text: {text: Shoes}");
    Build scenes = NewBuild();
    BuildScenes(scenes);
    scenes.Finish();
    EXPECT_THAT(Problems(scenes), ElementsAre(StartsWith("templates/Tip.yaml:3: 'Candy Bubble' is another name")));
}

TEST_F(NamesInContent, ATitleInTitleCaseIsReportedAtItsLine) {
    Put("database/level_config.yaml", "- {id: a, name: Walk of fame}\n- {id: b, name: Red Carpet Rush}");
    Build rows = NewBuild();
    BuildDatabase(rows, AllTables());
    rows.Finish();
    // Contains allows for other problems that so small a database may have, so the title that
    // passes needs its own check below.
    EXPECT_THAT(Problems(rows),
                Contains(StartsWith("database/level_config.yaml:2: 'Red Carpet Rush' is in title case")));
    EXPECT_THAT(Problems(rows), Not(Contains(HasSubstr("Walk of fame"))));

    Put("project.yaml", "productName: Test");
    // The title reaches the Ribbon's label through a parameter. The fault must be reported in
    // Daily, which supplies the words, and not in Panel, which shows them. Shelf passes because
    // Edgars is a name, and the plain Label of Words is not taken for a title.
    Put("templates/Panel.yaml",
        "params: {title: ''}\nchildren:\n  Ribbon:\n    children: {Label: {Text: {text: $title}}}");
    Put("templates/Daily.yaml", "extends: Panel\nwith: {title: Daily Reward}");
    Put("templates/Shelf.yaml", "extends: Panel\nwith: {title: Shelf of Edgars}");
    Put("templates/Words.yaml", "children:\n  Label:\n    Text: {text: Tap Play to Run}");
    Build scenes = NewBuild();
    BuildScenes(scenes);
    scenes.Finish();
    EXPECT_THAT(Problems(scenes), ElementsAre(StartsWith("templates/Daily.yaml:2: 'Daily Reward' is in title case")));
}

}  // namespace
}  // namespace glitzway::content

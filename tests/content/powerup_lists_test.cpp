/*
 * Holds the lists of power-ups kept by the templates and the database against the table
 * runner::kPowerupKinds. Each test starts from content that agrees with the table, spoils one
 * thing at a time, and compares the problems found with those expected, in order and by their
 * opening words. Templates() runs the check of lists alone, while Database() runs the whole
 * database build. Line numbers are part of the expectations, so the layout of the YAML written
 * here matters as much as its values.
 */
#include "content/scenes/powerup_lists.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/database/build_database.h"
#include "content/database/tables/all_tables.h"
#include "runner/powerups/powerup_kinds.h"

namespace glitzway::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// Content with a list of power-ups that leaves one out, or strays from their table, is refused at that list.
class PowerupLists : public tests::ContentFolder {
protected:
    /// The templates' lists alone, as the scenes' step checks them once they load.
    std::vector<std::string> Templates() const {
        Build build = NewBuild();
        CheckPowerupLists(build, build.Sources("templates", "templates"));
        build.Finish();
        return Problems(build);
    }
    // Builds every table, so the rows that a test writes must satisfy the other tables' checks as
    // well, or their problems would turn up among those expected.
    std::vector<std::string> Database() const {
        Build build = NewBuild();
        BuildDatabase(build, AllTables());
        build.Finish();
        return Problems(build);
    }
};

// The order counts: an icon is checked against the power-up whose place it has, not just looked up
// in the list.
constexpr std::string_view kIcons =
    "[Icons/Bubble, Icons/FameBoost, Icons/Costume, Icons/Doubler, Icons/Magnet, Icons/Shoes]";
// The shop's pictures by `ImageType` but the last, the fame boost's.
constexpr std::string_view kPicturesButTheLast =
    "Icons/Coin, Icons/Magnet, Icons/Coins1, Icons/Edgars1, Shop/PurpleCard, Shop/GoldCard, Icons/Coins2, "
    "Icons/Coins2, Icons/Coins3, Icons/Coins4, Icons/Edgars2, Icons/Edgars3, Icons/Edgars4, Icons/Gift, "
    "Icons/Share, Icons/Camera, Icons/Heart, UI/Rays, UI/Rays, Icons/Costume, Icons/Shoes, Icons/Doubler";

// The HUD's pictures of each power-up: on its bar in the run, one a line from line 4, and on the objective bar.
constexpr std::string_view kBarIcons =
    "  magnetIcon: Icons/Magnet\n  doubleIcon: Icons/Doubler\n  shoesIcon: Icons/Shoes\n  costumeIcon: Icons/Costume\n"
    "  carIcon: Icons/FameBoost\n";
// Each power-up has two entries here, one under "power" and one under "powerupCoin", and the check
// treats them apart: a case below spoils one of the pair and expects a single problem.
constexpr std::string_view kObjectiveIcons =
    "run: Icons/Run, powerBubblegum: Icons/Bubble, powerCostume: Icons/Costume, powerMagnet: Icons/Magnet, "
    "powerRocket: Icons/Shoes, powerFame: Icons/FameBoost, powerStarDouble: Icons/Doubler, "
    "powerupCoinCostume: Icons/Costume, powerupCoinBubblegum: Icons/Bubble, powerupCoinMagnet: Icons/Magnet, "
    "powerupCoinRocket: Icons/Shoes, powerupCoinFame: Icons/FameBoost, powerupCoinStarDouble: Icons/Doubler";

/// The HUD: its bars on line 2, their places on 3, the bars' pictures below and the objective bar's on line 12.
std::string Hud(std::string_view barIcons = kBarIcons, int bars = 6, int places = 6,
                std::string_view objectiveIcons = kObjectiveIcons) {
    return fmt::format(
        "LevelUI:\n"
        "  inactiveBars: [{{repeat: {}, emit: {{rootPanel: Powerups/Bar$i}}}}]\n"
        "  powerupBarPositions: [{{repeat: {}, emit: [0, $(i * 108)]}}]\n"
        "{}"
        "children:\n"
        "  Objective:\n"
        "    ObjectiveProgressBar:\n"
        "      icons: {{{}}}\n",
        bars, places, barIcons, objectiveIcons);
}

/// A list with one entry put in another's place, or taken out.
std::string Replaced(std::string_view list, std::string_view entry, std::string_view by = "") {
    std::string changed(list);
    // Changes the first match only, so an entry that occurs more than once needs its key with it,
    // as in "doubleIcon: Icons/Doubler". If the entry is not in the list, find gives npos and
    // replace throws std::out_of_range, so a mistyped case cannot pass as an unspoiled list.
    changed.replace(changed.find(entry), entry.size(), by);
    return changed;
}

TEST_F(PowerupLists, TheBriefingsTheShopsAndTheHudsListsHaveEachPowerUpInItsPlace) {
    struct Case {
        std::string icons, pictures, hud;
        std::vector<std::string> problems;
    };
    // A gap in the middle moves the rest up: Costume now has the fame boost's place, and the
    // problem names it as the wrong icon there.
    const std::string noFame = "[Icons/Bubble, Icons/Costume, Icons/Doubler, Icons/Magnet, Icons/Shoes]";
    // With the last entry gone nothing moves, so the list is reported as lacking an icon instead.
    const std::string noShoes = "[Icons/Bubble, Icons/FameBoost, Icons/Costume, Icons/Doubler, Icons/Magnet]";
    // The 22 pictures before it make the fame boost's the 23rd, the number given in the problem.
    const std::string pictures = fmt::format("[{}, Icons/FameBoost]", kPicturesButTheLast);
    const std::string noFamePicture = fmt::format("[{}]", kPicturesButTheLast);
    const std::string icons(kIcons);
    // The first case is the unspoiled content, which must give no problem; without it, the others
    // could not show that their one change is what was reported.
    const Case cases[] = {
        {icons, pictures, Hud(), {}},
        {noFame,
         pictures,
         Hud(),
         {"templates/Briefing.yaml:1: ObjectivePowerupIcons has \"Icons/Costume\" where the FAME_BOOST's icon "
          "Icons/FameBoost goes"}},
        {noShoes,
         pictures,
         Hud(),
         {"templates/Briefing.yaml:1: ObjectivePowerupIcons lacks the SHOES's icon Icons/Shoes"}},
        {icons,
         noFamePicture,
         Hud(),
         {"templates/Shop.yaml:1: the shop's picture FameBooster (number 23) must be Icons/FameBoost"}},
        {icons,
         pictures,
         Hud(Replaced(kBarIcons, "  carIcon: Icons/FameBoost\n")),
         {"templates/Hud.yaml:1: carIcon, the FAME_BOOST's icon Icons/FameBoost, is missing from LevelUI"}},
        {icons,
         pictures,
         Hud(Replaced(kBarIcons, "doubleIcon: Icons/Doubler", "doubleIcon: Icons/Magnet")),
         {"templates/Hud.yaml:5: doubleIcon of LevelUI is \"Icons/Magnet\", where the DOUBLE_STARS's icon "
          "Icons/Doubler goes"}},
        {icons,
         pictures,
         Hud(kBarIcons, 5),
         {"templates/Hud.yaml:2: LevelUI has 5 inactiveBars, where each of the 6 power-ups needs one"}},
        {icons,
         pictures,
         Hud(kBarIcons, 6, 7),
         {"templates/Hud.yaml:3: LevelUI has 7 powerupBarPositions, where each of the 6 power-ups needs one"}},
        {icons,
         pictures,
         Hud(kBarIcons, 6, 6, Replaced(kObjectiveIcons, "powerRocket: Icons/Shoes, ")),
         {"templates/Hud.yaml:12: powerRocket, the SHOES's icon Icons/Shoes, is missing from ObjectiveProgressBar's "
          "icons"}},
        {icons,
         pictures,
         Hud(kBarIcons, 6, 6,
             Replaced(kObjectiveIcons, "powerupCoinFame: Icons/FameBoost", "powerupCoinFame: Icons/Fan")),
         {"templates/Hud.yaml:12: powerupCoinFame of ObjectiveProgressBar's icons is \"Icons/Fan\", where the "
          "FAME_BOOST's icon Icons/FameBoost goes"}},
    };
    for (const Case& spoiled : cases) {
        // All three templates are written anew for each case, so no fault carries over to the
        // next. The second list of the briefing stays whole, which pins the problem to the first.
        Put("templates/Briefing.yaml", fmt::format("StartLevelScreen: {{ObjectivePowerupIcons: {0}, "
                                                   "ObjectivePowerupWithCoinsIcons: {1}}}",
                                                   spoiled.icons, kIcons));
        Put("templates/Shop.yaml", fmt::format("LookMapper: {{Images: {}}}", spoiled.pictures));
        Put("templates/Hud.yaml", spoiled.hud);
        const std::vector<std::string> problems = Templates();
        // The counts have to match before the loop below may index both lists. Going on to the
        // next case, rather than ending the test, lets one run show every case that fails.
        if (problems.size() != spoiled.problems.size()) {
            ADD_FAILURE() << "expected " << testing::PrintToString(spoiled.problems) << ", found "
                          << testing::PrintToString(problems);
            continue;
        }
        for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], StartsWith(spoiled.problems[i]));
    }
}

TEST_F(PowerupLists, TheShopSellsAChainForEachPowerUpThatHasOneAsItsTableHasIt) {
    // Writes one chain on one line, so a chain's place in the file is its line number: MAGNET is
    // on 1, BOUNCY_SHOES on 2, and a sixth chain on 6. The category also serves as the id and as
    // the stem of the chain's only item, such as MAGNET.0.
    const auto chain = [](std::string_view category, std::string_view name, std::string_view icon) {
        return fmt::format(
            "- {{id: {0}, name: {1}, type: Upgrades, category: {0}, items: [{0}.0], "
            "properties: [{{id: icon, type: String, value: {2}}}]}}\n",
            category, name, icon);
    };
    const std::string allChains = chain("MAGNET", "Magnet", "Magnet") + chain("BOUNCY_SHOES", "Shoes", "BouncyShoes") +
                                  chain("DOUBLE_COINS", "Coin multiplier", "DoubleCoin") +
                                  chain("VEZEDIROD", "Super costume", "Vezedirod") +
                                  chain("FAME_BOOSTER", "Fame boost", "FameBooster");
    // Makes the item that each chain lists, FAST's included, so that FAST is reported for its
    // category and not for an item that does not exist.
    Put("database/item_config.yaml",
        "- {repeat: {each: [MAGNET, BOUNCY_SHOES, DOUBLE_COINS, VEZEDIROD, FAME_BOOSTER, FAST]}, id: $item.0}");
    Put("database/game_config.yaml", "- {id: default}");
    // Takes the template names from the table itself, so a new kind gets its files here without a
    // change. A kind with an empty category has no upgrade chain and so needs no unlock template.
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) {
        Put(fmt::format("templates/Pickups/{}.yaml", kind.pickup), "Pickup: {}");
        if (!kind.category.empty()) Put(fmt::format("templates/UnlockPrefabs/{}_Unlock.yaml", kind.category), "{}");
    }
    struct Case {
        std::string chains;
        std::vector<std::string_view> problems;
    };
    // A missing chain has no line of its own and is reported at the game's configuration. The
    // second case cuts the text off at its last chain, FAME_BOOSTER; the last swaps the first
    // chain for one with both a wrong name and a wrong icon, which gives two problems on the same
    // line.
    const Case cases[] = {
        {allChains, {}},
        {allChains.substr(0, allChains.rfind("- {id: FAME_BOOSTER")),
         {"database/game_config.yaml:1: the FAME_BOOST needs an upgrade chain of category FAME_BOOSTER"}},
        {allChains + chain("FAST", "Fast", "Magnet"),
         {"database/item_group_config.yaml:6: the upgrade chain's category FAST is no power-up's"}},
        {chain("MAGNET", "Magnet booster", "Coin") + allChains.substr(allChains.find("- {id: BOUNCY_SHOES")),
         {"database/item_group_config.yaml:1: the MAGNET's chain is named \"Magnet\"",
          "database/item_group_config.yaml:1: the MAGNET's chain has the icon Magnet"}},
    };
    for (const auto& [chains, problems] : cases) {
        Put("database/item_group_config.yaml", chains);
        const std::vector<std::string> found = Database();
        // Stops the test here, since the loop below reads both lists by one index.
        ASSERT_EQ(found.size(), problems.size()) << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_THAT(found[i], StartsWith(problems[i]));
    }

    // The track would place a pickup that it cannot make, and the unlock would reveal nothing.
    Put("database/item_group_config.yaml", allChains);
    std::filesystem::remove(content() / "templates/Pickups/POW_Magnet.yaml");
    std::filesystem::remove(content() / "templates/UnlockPrefabs/BOUNCY_SHOES_Unlock.yaml");
    // The chains are whole again, so both problems come from the deleted files. The pickup is
    // reported at the game's configuration, the unlock at its chain, the second line.
    EXPECT_THAT(Database(), ElementsAre(StartsWith("database/game_config.yaml:1: the MAGNET's pickup has no template "
                                                   "Pickups/POW_Magnet"),
                                        StartsWith("database/item_group_config.yaml:2: the SHOES's chain has no reveal "
                                                   "template UnlockPrefabs/BOUNCY_SHOES_Unlock")));
}

}  // namespace
}  // namespace glitzway::content

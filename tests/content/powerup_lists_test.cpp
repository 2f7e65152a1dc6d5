#include "content/scenes/powerup_lists.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/content_folder.h"
#include "content/database/build_database.h"
#include "content/database/tables/all_tables.h"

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
    std::vector<std::string> Database() const {
        Build build = NewBuild();
        BuildDatabase(build, AllTables());
        build.Finish();
        return Problems(build);
    }
};

constexpr std::string_view kIcons =
    "[Icons/Bubble, Icons/FameBoost, Icons/Costume, Icons/Doubler, Icons/Magnet, Icons/Shoes]";
// The shop's pictures by `ImageType` but the last, the fame boost's.
constexpr std::string_view kPicturesButTheLast =
    "Icons/Coin, Icons/Magnet, Icons/Coins1, Icons/Edgars1, Shop/PurpleCard, Shop/GoldCard, Icons/Coins2, "
    "Icons/Coins2, Icons/Coins3, Icons/Coins4, Icons/Edgars2, Icons/Edgars3, Icons/Edgars4, Icons/Gift, "
    "Icons/Share, Icons/Camera, Icons/Heart, UI/Rays, UI/Rays, Icons/Costume, Icons/Shoes, Icons/Doubler";

TEST_F(PowerupLists, TheBriefingsIconsAndTheShopsPicturesHaveEachPowerUpInItsPlace) {
    struct Case {
        std::string icons, pictures;
        std::vector<std::string> problems;
    };
    const std::string noFame = "[Icons/Bubble, Icons/Costume, Icons/Doubler, Icons/Magnet, Icons/Shoes]";
    const std::string noShoes = "[Icons/Bubble, Icons/FameBoost, Icons/Costume, Icons/Doubler, Icons/Magnet]";
    const std::string pictures = fmt::format("[{}, Icons/FameBoost]", kPicturesButTheLast);
    const std::string noFamePicture = fmt::format("[{}]", kPicturesButTheLast);
    const Case cases[] = {
        {std::string(kIcons), pictures, {}},
        {noFame,
         pictures,
         {"templates/Briefing.yaml:1: ObjectivePowerupIcons has \"Icons/Costume\" where the FAME_BOOST's icon "
          "Icons/FameBoost goes"}},
        {noShoes, pictures, {"templates/Briefing.yaml:1: ObjectivePowerupIcons lacks the SHOES's icon Icons/Shoes"}},
        {std::string(kIcons),
         noFamePicture,
         {"templates/Shop.yaml:1: the shop's picture FameBooster (number 23) must be Icons/FameBoost"}},
    };
    for (const Case& spoiled : cases) {
        Put("templates/Briefing.yaml", fmt::format("StartLevelScreen: {{ObjectivePowerupIcons: {0}, "
                                                   "ObjectivePowerupWithCoinsIcons: {1}}}",
                                                   spoiled.icons, kIcons));
        Put("templates/Shop.yaml", fmt::format("LookMapper: {{Images: {}}}", spoiled.pictures));
        const std::vector<std::string> problems = Templates();
        ASSERT_EQ(problems.size(), spoiled.problems.size()) << testing::PrintToString(problems);
        for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], StartsWith(spoiled.problems[i]));
    }
}

TEST_F(PowerupLists, TheShopSellsAChainForEachPowerUpThatHasOneAsItsTableHasIt) {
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
    Put("database/item_config.yaml",
        "- {repeat: {each: [MAGNET, BOUNCY_SHOES, DOUBLE_COINS, VEZEDIROD, FAME_BOOSTER, FAST]}, id: $item.0}");
    Put("database/game_config.yaml", "- {id: default}");
    struct Case {
        std::string chains;
        std::vector<std::string_view> problems;
    };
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
        ASSERT_EQ(found.size(), problems.size()) << testing::PrintToString(found);
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_THAT(found[i], StartsWith(problems[i]));
    }
}

}  // namespace
}  // namespace glitzway::content

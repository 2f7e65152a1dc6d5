#include "data/catalog/upgrade_chain.h"

#include <gtest/gtest.h>

namespace glitzway::data {
namespace {

TEST(UpgradeChainTest, AnItemsLevelIsItsLastPlaceAndAPurchaseStopsAtTheTop) {
    const ItemGroupConfigData chain{.items = {"M0", "M1", "M2", "M1", "M4", "M5", "M6"}};
    struct Case {
        std::string_view item;
        std::optional<int> level;
    };
    for (const auto& [item, level] : {Case{"M0", 0}, {"M2", 2}, {"M1", 3}, {"M6", 6}, {"X", std::nullopt}}) {
        EXPECT_EQ(UpgradeChain::LevelOf(chain, item), level) << item;
    }
    struct Step {
        int level, after;
        std::string_view item;
    };
    for (const auto& [level, after, item] :
         {Step{0, 1, "M1"}, {3, 4, "M4"}, {4, 5, "M5"}, {5, 5, "M5"}, {6, 5, "M5"}}) {
        EXPECT_EQ(UpgradeChain::After(level), after) << level;
        EXPECT_EQ(UpgradeChain::ItemAt(chain, after), item) << level;
    }
    EXPECT_EQ(UpgradeChain::ItemAt(chain, -1), "M0");
    EXPECT_EQ(UpgradeChain::ItemAt(chain, 9), "M6");
    EXPECT_EQ(UpgradeChain::ItemAt(ItemGroupConfigData{}, 0), "");
}

}  // namespace
}  // namespace glitzway::data

/*
 * Checks the ways between items and levels of an upgrade chain: from an item to its level, from a
 * level to the one a purchase leads to, and from a level back to an item. The groups are built by
 * hand, so no database is needed.
 */
#include "data/catalog/upgrade_chain.h"

#include <gtest/gtest.h>

namespace glitzway::data {
namespace {

TEST(UpgradeChainTest, AnItemsLevelIsItsLastPlaceAndAPurchaseStopsAtTheChainsTop) {
    // M1 stands at places 1 and 3, and the later one counts, so its level is 3.
    const ItemGroupConfigData chain{.items = {"M0", "M1", "M2", "M1", "M4", "M5"}};
    const ItemGroupConfigData shortChain{.items = {"S0", "S1", "S2", "S3"}};
    struct Case {
        std::string_view item;
        std::optional<int> level;
    };
    for (const auto& [item, level] : {Case{"M0", 0}, {"M2", 2}, {"M1", 3}, {"M5", 5}, {"X", std::nullopt}}) {
        EXPECT_EQ(UpgradeChain::LevelOf(chain, item), level) << item;
    }
    struct Step {
        const ItemGroupConfigData& group;
        int level, after;
        std::string_view item;
    };
    // At the top, 5 or 3 here, a purchase leaves the level as it is, and a level of 7 in the chain
    // that ends at 3 comes back to 3.
    for (const auto& [group, level, after, item] : {Step{chain, 0, 1, "M1"},
                                                    {chain, 4, 5, "M5"},
                                                    {chain, 5, 5, "M5"},
                                                    {shortChain, 2, 3, "S3"},
                                                    {shortChain, 3, 3, "S3"},
                                                    {shortChain, 7, 3, "S3"}}) {
        EXPECT_EQ(UpgradeChain::After(group, level), after) << group.items.front() << level;
        EXPECT_EQ(UpgradeChain::ItemAt(group, after), item) << group.items.front() << level;
    }
    EXPECT_EQ(UpgradeChain::ItemAt(chain, -1), "M0");
    EXPECT_EQ(UpgradeChain::ItemAt(chain, 9), "M5");
    EXPECT_EQ(UpgradeChain::ItemAt(ItemGroupConfigData{}, 0), "");
}

TEST(UpgradeChainTest, TheGameServesAChainOfOneToSixItems) {
    for (int count = 0; count <= 8; ++count) {
        ItemGroupConfigData chain;
        for (int level = 0; level < count; ++level) chain.items.push_back("M" + std::to_string(level));
        // An empty chain and a chain of one both have top level 0; IsServed is what tells them
        // apart.
        EXPECT_EQ(UpgradeChain::TopLevel(chain), std::max(0, count - 1)) << count;
        EXPECT_EQ(UpgradeChain::IsServed(chain), count >= 1 && count <= 6) << count;
    }
}

}  // namespace
}  // namespace glitzway::data

/*
 * Checks which mystery boxes count as first ones, on the map by level and in the shop by a flag,
 * and what the gift for them holds.
 */
#include "monetization/rewards/first_mystery_box.h"

#include <gtest/gtest.h>

namespace glitzway::monetization {
namespace {

TEST(FirstMysteryBoxTest, TheMapsFirstBoxesAndTheShopsFirstPurchasePayTheSameCoins) {
    struct Case {
        int level;
        bool first;
    };
    // Levels 10 and 11 mark the edge; 15 shows that a later box level does not count.
    for (auto [level, first] : {Case{1, true}, {5, true}, {10, true}, {11, false}, {15, false}}) {
        EXPECT_EQ(FirstMysteryBox::OnMap(level), first) << level;
    }
    EXPECT_TRUE(FirstMysteryBox::InShop(false));
    EXPECT_FALSE(FirstMysteryBox::InShop(true));
    const data::GameElementData gift = FirstMysteryBox::Gift();
    EXPECT_EQ(gift.type, data::GameElementType::Currency);
    EXPECT_EQ(gift.key, "SOFT");
    EXPECT_EQ(gift.value, 5000);
}

}  // namespace
}  // namespace glitzway::monetization

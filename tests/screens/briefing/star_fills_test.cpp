/*
 * Checks how far three star gauges fill for a given progress and number of stars won, as exact
 * fractions between neighbouring amounts.
 */
#include "screens/briefing/star_fills.h"

#include <string_view>

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

TEST(StarFills, FillTheGaugesByProgressUnlessAStarWonSaysMore) {
    struct Case {
        int progress;
        int stars;
        std::array<float, 3> fills;
        std::string_view why;
    };
    // The second gauge runs from 100 to 200 and the third from 200 to 400, so a progress of 300
    // gives (300 - 200) / 200 = 0.5 on the third.
    const StarFills level{100, 200, 400};
    for (const auto& [progress, stars, fills, why] : {
             Case{0, 0, {0, 0, 0}, "never played"},
             Case{50, 0, {0.5f, 0, 0}, "on the way to the first star"},
             Case{100, 1, {1, 0, 0}, "the first amount exactly"},
             Case{150, 1, {1, 0.5f, 0}, "half way to the second"},
             Case{300, 2, {1, 1, 0.5f}, "half way to the third"},
             Case{400, 2, {1, 1, 1}, "the third amount without its star yet"},
             Case{10, 3, {1, 1, 1}, "three stars won below every amount"},
             Case{100, 2, {1, 1, -0.5f}, "two stars won below the second amount: the third share is not clamped"},
         }) {
        EXPECT_EQ(level.Of(progress, stars), fills) << why;
    }
}

// The span between the amounts is 200 - 200 = 0, which leaves no share to compute.
TEST(StarFills, AGaugeBetweenTwoEqualAmountsIsFull) {
    EXPECT_EQ((StarFills{100, 200, 200}.Of(50, 2)), (std::array<float, 3>{1, 1, 1}));
}

}  // namespace
}  // namespace glitzway::screens

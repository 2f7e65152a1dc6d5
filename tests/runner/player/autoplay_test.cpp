/*
 * Lets the autoplay script run real levels and expects three stars, once on level 1 and once for
 * each listed objective type on level 6.
 */
#include "runner/player/empty_road_test.h"

namespace glitzway::tests {
namespace {

using runner::ObjectiveDescription;
using enum ObjectiveDescription::Type;

using Autoplay = GameTest;

TEST_F(Autoplay, FollowsTheTutorialToThreeStars) {
    LoadLevel(driver(), 1);
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
}

class AutoplayAfter : public GameTest,
                      public testing::WithParamInterface<std::pair<ObjectiveDescription::Type, int>> {};

TEST_P(AutoplayAfter, ItsObjectiveEarnsThreeStars) {
    const auto [type, amount] = GetParam();
    LoadLevel(driver(), 6);
    // The objective is replaced once the level is loaded. The first two stars come at 1 and 2, so
    // the third amount decides how long the run must last.
    SetObjective({.type = type, .oneStarAmount = 1, .twoStarAmount = 2, .threeStarAmount = amount});
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
}

INSTANTIATE_TEST_SUITE_P(Objectives, AutoplayAfter,
                         testing::Values(std::pair{COLLECT_COINS, 150}, std::pair{JUMP_OVER_OBSTACLE, 6},
                                         std::pair{SLIDE_UNDER_OBSTACLE, 4}, std::pair{CHASED, 4}),
                         [](const auto& test) { return engine::EnumName(test.param.first); });

}  // namespace
}  // namespace glitzway::tests

/*
 * Reads curves from JSON, evaluates each at one time, and does so again after writing the curve
 * out and reading it back.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

TEST(Curve, FollowsItsKeysAndStaysLevelOutsideThem) {
    struct Case {
        std::string_view keys;
        float time, value;
    };
    // Keys may come unsorted, and two plain ones are joined by a straight line. A third number is
    // a slope: from 0 to 1 with slopes 2 and 0, the middle is 0.5 + 0.125 * 2 = 0.75.
    for (auto [keys, time, value] : {
             Case{"[]", 1, 0},
             {"[[1, 7]]", 0, 7},
             {"[[2, 4], [0, 0]]", 0.5f, 1},
             {"[[0, 3], [2, 4]]", -1, 3},
             {"[[0, 3], [2, 4]]", 9, 4},
             {"[[0, 0, 2], [1, 1, 0]]", 0.5f, 0.75f},
             {"[[0, 0], [0.1, 1], [0.9, 1], [1, 0]]", 0.3f, 1},
         }) {
        const Curve curve = FromJsonText<Curve>(keys);
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << keys;
        EXPECT_FLOAT_EQ(FromJsonText<Curve>(ToJsonText(curve)).Evaluate(time), value) << keys;
    }
    EXPECT_THROW(FromJsonText<Curve>("[[1]]"), JsonError);
}

}  // namespace
}  // namespace glitzway::engine

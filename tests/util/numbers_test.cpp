/*
 * Checks the number helpers at their edges: ranges that are reversed, empty or read from JSON, and
 * latency taken from samples on the engine's clock.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/types/json.h"
#include "util/numbers/range.h"
#include "util/numbers/statistics.h"

namespace glitzway::util {
namespace {

TEST(Range, StartsAtAClampedPosition) {
    struct Case {
        Range range;
        float min, max, current;
    };
    // With two bounds the position starts at the smaller one, even when they are reversed. A Vec2
    // is sorted first. A given start of 12 is cut to 10, while 0 stays 0; a clone starts again at
    // its minimum, here 2 and not 5.
    for (auto [range, min, max, current] : {Case{Range(3, 7), 3, 7, 3},
                                            {Range(7, 3), 7, 3, 3},
                                            {Range(engine::Vec2(7, 3)), 3, 7, 3},
                                            {Range(2, 10, 12), 2, 10, 10},
                                            {Range(2, 10, 0), 2, 10, 0},
                                            {Range(2, 10, 5).Clone(), 2, 10, 2}}) {
        EXPECT_EQ(std::tuple(range[0], range[1], range[2]), std::tuple(min, max, current));
    }
    EXPECT_THROW(Range()[3], std::out_of_range);
}

TEST(Range, NeverDividesZeroByZero) {
    EXPECT_EQ(Range(3, 0).MinToMaxRatio(), INFINITY);
    EXPECT_EQ(Range().MinToMaxRatio(), 0);
    EXPECT_EQ(Range(2, 2).Percentage(5), 0);
    EXPECT_EQ(Range(2, 2).CurrentPercentage(), 0);
}

TEST(Range, ReadsFromJsonAndDrawsBetweenTruncatedBounds) {
    auto range = engine::FromJsonText<Range>(R"({"min": 2.9, "max": 5.2})");
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(range.IntRandom());
    // The bounds 2.9 and 5.2 become 2 and 5, and the upper one is never drawn.
    EXPECT_THAT(drawn, testing::ElementsAre(2, 3, 4));

    Range unit(-0.25f, 0);
    unit.Negate();
    // Negating also swaps the bounds, giving 0 to 0.25. A zero prints as nothing, and a fraction
    // without its leading 0.
    EXPECT_EQ(unit.ToString(), "[Min -  , Max - .25]");
}

TEST(Statistics, LatencyIsHalfTheRoundTripWithoutOutliers) {
    LatencyData latency;
    EXPECT_EQ(latency.CalcLatency(), 0);
    for (int seconds : {2, 2, 2, 4}) {
        latency.StartSample();
        for (int i = 0; i < seconds * engine::Time::kStepsPerSecond; ++i) engine::Time::BeginFrame();
        latency.EndSample();
    }
    // The 4 is left out, so the mean is 2 and half of it 1; with it the result would be 1.25.
    EXPECT_NEAR(latency.CalcLatency(), 1, 1e-4);
    // The squared deviations from the mean 5 add up to 32, and 32 / 8 = 4 has the root 2.
    EXPECT_EQ(DoubleExtensions::StandardDeviation(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}), 2);
    engine::ResetStatics();
}

}  // namespace
}  // namespace glitzway::util

/*
 * Checks CountUp, which moves a number to its target in whole steps and writes it with grouped
 * thousands. Step returns true once the target is reached, and the tests drive it by hand without
 * an engine.
 */
#include "screens/widgets/count_up.h"

#include <vector>

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

// Works on its own copy. The step that lands ends the loop before its value is stored, so that
// value is added afterwards and the list is never empty.
std::vector<int> Steps(CountUp count) {
    std::vector<int> values;
    while (!count.Step()) values.push_back(count.value());
    values.push_back(count.value());
    return values;
}

TEST(CountUpTest, StepsByTheCeilingOfTheDistanceOverSixtyFramesASecondAndLandsOnTheTarget) {
    struct Case {
        int from, to;
        float seconds;
        std::size_t frames;
        int firstStep;
    };
    for (const auto& [from, to, seconds, frames, firstStep] : {
             Case{0, 5357, 1, 60, 90},  // 5357 / 60 rounds up to 90; the sixtieth step stops on the target
             Case{120, 240, 1, 60, 122}, Case{0, 10, 0.05f, 3, 4},  // 4, 8, then 10 rather than 12
             Case{0, 0, 1, 1, 0},                                   // nothing to count still takes its one step
             Case{10, 5, 1, 1, 5},                                  // down lands at once
             Case{0, 7, 0, 1, 7},                                   // no time at all
         }) {
        const std::vector<int> values = Steps(CountUp(from, to, seconds));
        EXPECT_EQ(values.size(), frames) << from << " to " << to;
        EXPECT_EQ(values.front(), firstStep) << from << " to " << to;
        EXPECT_EQ(values.back(), to) << from << " to " << to;
    }
}

TEST(CountUpTest, FinishingLandsOnTheTarget) {
    CountUp count(0, 500, 1);
    // 500 over 60 frames rounds up to steps of 9, so one step is far from the end.
    count.Step();
    EXPECT_FALSE(count.done());
    count.Finish();
    EXPECT_TRUE(count.done());
    EXPECT_EQ(count.value(), 500);
}

TEST(CountUpTest, GroupsThousandsOnEveryStep) {
    CountUp count(0, 5357, 1);
    count.Step();
    EXPECT_EQ(count.text(), "90");
    while (count.value() < 1000) count.Step();
    // Steps of 90 reach 990 after eleven and 1080 after twelve, the first value with a separator.
    EXPECT_EQ(count.text(), "1,080");
    count.Finish();
    EXPECT_EQ(count.text(), "5,357");
    EXPECT_EQ(CountUp::Text(-10000), "-10,000");
}

}  // namespace
}  // namespace glitzway::screens

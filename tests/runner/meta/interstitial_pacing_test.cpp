/*
 * Checks after which runs an interstitial is allowed, and that the advert flags end up closed when
 * one is declined. Checker seeds the two pacing parameters before it boots, because they are read
 * as configuration, and Answers then counts one run and asks once for each entry of its result.
 * The count lives in the checker, so successive calls to Answers carry on from each other. The
 * last fixture runs the real game instead of a bare database.
 */
#include "data/settings/settings_state_model.h"
#include "runner/config/map_config_model.h"
#include "runner/pacing/interstitial_checker.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "support/database_test.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::runner {
namespace {

class InterstitialPacingTest : public tests::DatabaseTest {
protected:
    engine::Injected<InterstitialChecker> Checker(int levelsFirst, int runsBetween) {
        using Parameter = data::GeneralParameterConfigData;
        // Parameter values are stored as text beside a type name, hence the conversion from int.
        seed.Add(Parameter{.id = "interstitialsAfterLevel", .type = "int", .value = std::to_string(levelsFirst)});
        seed.Add(Parameter{
            .id = "runtimeSessionsBetweenInterstitials", .type = "int", .value = std::to_string(runsBetween)});
        Boot();
        Get<MapConfigModel>();
        Get<PlayerStateModel>();
        return Get<InterstitialChecker>();
    }

    /// The answers after each of so many more runs.
    static std::vector<bool> Answers(InterstitialChecker& checker, int runs) {
        std::vector<bool> answers;
        for (int run = 0; run < runs; ++run) {
            checker.IncreasePlaySessionCount();
            answers.push_back(checker.ShouldDisplayInterstitial());
        }
        return answers;
    }
};

TEST_F(InterstitialPacingTest, ComesEveryNthRunCountedFromTheLastReset) {
    auto checker = Checker(0, 2);
    EXPECT_EQ(Answers(*checker, 4), (std::vector{false, true, false, true}));
    // This fifth run makes the count odd. Without the reset the next two runs would be the sixth
    // and seventh and answer true, false; with it they are the first and second again.
    Answers(*checker, 1);
    checker->ResetPlaySessionCount();
    EXPECT_EQ(Answers(*checker, 2), (std::vector{false, true})) << "a reset starts the count again";
}

struct Pacing {
    std::string name;
    int levelsFirst, runsBetween;
    std::vector<bool> answers;
};

// GoogleTest finds this through the argument's namespace and prints the case name when a test
// fails, in place of the raw bytes of the struct.
void PrintTo(const Pacing& pacing, std::ostream* out) {
    *out << pacing.name;
}

class OddPacing : public InterstitialPacingTest, public testing::WithParamInterface<Pacing> {};

TEST_P(OddPacing, GivesTheseAnswersAfterTwoRuns) {
    const auto& [name, levelsFirst, runsBetween, answers] = GetParam();
    EXPECT_EQ(Answers(*Checker(levelsFirst, runsBetween), 2), answers);
}

// An interval of 0 must give no advert rather than a division by zero, and a negative one counts
// as every run. In the last row the interval alone would allow each run, but the new player has
// not finished the one level asked for. The names become part of the test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Intervals, OddPacing,
                         testing::ValuesIn<std::vector<Pacing>>({
                             {"NoneAfterTheFirstRunWhenTheIntervalIsZero", 0, 0, {false, false}},
                             {"EveryRunWhenItIsNegative", 0, -1, {true, true}},
                             {"EveryRunWhenItIsOne", 0, 1, {true, true}},
                             {"NoneBeforeEnoughLevelsAreFinished", 1, 1, {false, false}},
                         }),
                         [](const auto& test) { return test.param.name; });

class InterstitialFlagsTest : public tests::GameTest {};

TEST_F(InterstitialFlagsTest, AnAdvertThatIsDeclinedAtOnceStillLeavesTheFlagsClosed) {
    Play("wait-scene Map");
    auto blackboard = tests::Fetch<SignalBlackboardHax>();
    EXPECT_EQ(blackboard->state(), SignalBlackboardHax::State::NONE);

    tests::Fetch<data::SettingsStateModel>()->SetNoAds(true);
    tests::Fetch<monetization::RequestInterstitialSignal>()->Dispatch();
    // No frame is stepped after the request, so the refusal has to reach the flags within the
    // dispatch itself.
    EXPECT_EQ(blackboard->state(), SignalBlackboardHax::State::CLOSED_AD);
    EXPECT_FALSE(blackboard->IsAdShowing());
}

}  // namespace
}  // namespace glitzway::runner

/*
 * Plays matches through the match model and checks what they leave in the level and progress
 * models, in several tests after another Boot, so that the values come from the database. The
 * fixture's `Play` runs a whole match of level 12: the leading progress type first, then start,
 * progress, score and end.
 */
#include <gmock/gmock.h>

#include "data/match/i_level_reporter.h"
#include "data/match/match_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/rank_config_model.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

using enum MatchStatus;
using testing::ElementsAre;

struct FailingReporter : engine::Object, ILevelReporter {
    void LevelReport(const std::string& level, bool won, bool firstTime, bool firstWin, int score) override {
        reports.push_back(fmt::format("{} won={:d} new={:d} firstWin={:d} {}", level, won, firstTime, firstWin, score));
        // Thrown after the report is recorded, so a test sees both the report and whether the
        // match still gets saved.
        throw std::runtime_error("analytics are down");
    }
    std::vector<std::string> reports;
};

class Match : public tests::DatabaseTest {
protected:
    Match() { Boot(); }

    void Play(int distance, int score, MatchStatus ending) {
        auto match = Get<MatchStateModel>();
        match->SetLeadingProgressType("distance");
        match->StartMatchInLevel(12);
        match->SetProgress("distance", distance, false);
        match->SetScore(score);
        match->EndMatch(ending);
    }
    LevelStateData Best() { return Get<LevelStateModel>()->GetLevel("12"); }
};

TEST_F(Match, TheBestRunIsDecidedByProgressAndThenByScore) {
    struct Run {
        int distance, score;
        MatchStatus ending;
        int bestScore;
        MatchStatus bestStatus;
    };
    // Each run meets the best so far: 99 loses to 100 despite its score of 900, 49 loses to 50 at
    // equal progress, 60 beats 50, and 101 wins with a score of 1 although that match was lost.
    for (Run run : {Run{100, 50, Won, 50, Won}, Run{99, 900, Won, 50, Won}, Run{100, 49, Lost, 50, Won},
                    Run{100, 60, Won, 60, Won}, Run{101, 1, Lost, 1, Lost}}) {
        Play(run.distance, run.score, run.ending);
        Boot();
        EXPECT_EQ(Best().score, run.bestScore) << run.score;
        EXPECT_EQ(Best().status, run.bestStatus) << run.score;
    }
    auto progress = Get<ProgressStateModel>();
    EXPECT_EQ(progress->GetMaxLevel(), 12);
    // The totals count runs that were not kept: 900 comes from the run of 99, and 100 + 99 + 100 +
    // 100 + 101 = 500.
    EXPECT_EQ(progress->GetTopScore(), 900);
    EXPECT_EQ(progress->GetProgressValue("distance"), 500);
}

TEST_F(Match, ReportsBeforeItUpdatesAndSavesEvenIfTheReportFails) {
    FailingReporter reporter;
    binder().Bind<ILevelReporter>().ToValue(reporter);
    Play(1, 10, Lost);
    Play(2, 20, Won);
    Play(3, 30, Won);
    // No match is running now, so this must add no fourth report and leave the status at Won.
    Get<MatchStateModel>()->EndMatch(Lost);

    // The flags describe the level before the match is stored. Were the second run saved first,
    // its firstWin would read 0.
    EXPECT_THAT(reporter.reports, ElementsAre("12 won=0 new=1 firstWin=0 10", "12 won=1 new=0 firstWin=1 20",
                                              "12 won=1 new=0 firstWin=0 30"));
    EXPECT_EQ(engine::Console().TakeUncaught().size(), 3u);
    Boot();
    EXPECT_EQ(Best().score, 30);
    EXPECT_EQ(Get<MatchStateModel>()->MatchStatus(), Won);
}

TEST_F(Match, AWorseRunDoesNotReplaceAResultThatCouldNotBeLoaded) {
    Play(100, 50, Won);
    Boot();
    auto lock = LockDatabase();
    // Created under the lock, the model cannot load the earlier result of 50.
    Get<MatchStateModel>();
    lock.reset();

    Play(1, 1, Lost);

    Boot();
    EXPECT_EQ(Best().score, 50);
    EXPECT_EQ(Get<ProgressStateModel>()->GetProgressValue("distance"), 101);
}

TEST_F(Match, WithoutALevelStoresNoResultAndItsNumbersFollowItsSeed) {
    auto match = Get<MatchStateModel>();
    auto draw = [&](int seed) {
        match->StartMatchWithSeed(seed);
        const std::pair numbers{match->GetRandValue(), match->GetRandValue(0, 1000)};
        match->EndMatch(Won);
        return numbers;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_TRUE(Sql("SELECT * FROM level_state").empty());
}

TEST_F(Match, ARankNeedsMoreThanItsThresholdAndIsNeverLost) {
    ++seed.version;
    seed.Add(RankConfigData{.id = "star", .index = 2, .xp = 250}).Add(RankConfigData{.id = "b", .index = 1, .xp = 100});
    Boot();
    auto progress = Get<ProgressStateModel>();
    // The experience goes 100, 101, 51, 251: exactly 100 earns nothing, 101 earns the first rank,
    // the fall to 51 keeps it, and 251 passes 250.
    for (auto [gain, rank] : {std::pair{100, 0}, {1, 1}, {-50, 1}, {200, 2}}) {
        progress->IncreaseXp(gain);
        EXPECT_EQ(progress->GetRank(), rank) << gain;
    }
}

}  // namespace

}  // namespace glitzway::data

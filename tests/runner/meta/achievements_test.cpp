#include <gmock/gmock.h>

#include "runner/achievements/achievement_manager.h"
#include "support/database_test.h"

namespace glitzway::runner {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Remembers what the games service was told.
class RecordingGamesService : public engine::Behaviour, public social::ISocialService {
public:
    void Init() override {}
    void Authenticate() override {}
    void SignOut() override {}
    // Always signed in, so no test here covers a player who is signed out.
    bool IsAuthenticated() override { return true; }
    std::string SocialId() override { return "player"; }
    void ReportProgress(const std::string& achievementID, double progress) override {
        reports.emplace_back(achievementID, progress);
    }
    void ResetAllAchievements() override {}
    void ShowAchievements() override {}
    void SetPlayerScore(const std::string& /*leaderboardId*/, std::int64_t /*score*/) override {}
    void ShowLeaderboard() override {}

    std::vector<std::pair<std::string, double>> reports;
};

class AchievementsTest : public tests::DatabaseTest {
protected:
    AchievementsTest() {
        seed.Add(data::AchievementsConfigData{
            .id = "1", .name = "coins", .achievementId = "ACH_COINS", .progress = 10, .store = "google"});
        seed.Add(data::AchievementsConfigData{
            .id = "2", .name = "coins_ios", .achievementId = "ACH_COINS_IOS", .progress = 10, .store = "ios"});
        seed.Add(data::AchievementsConfigData{
            .id = "3", .name = "star", .achievementId = "ACH_STAR", .progress = 5, .store = "google"});
        BootManager();
    }

    /// A new launch on the same save.
    void BootManager() {
        Boot();
        // The service is bound before the manager is asked for, so the manager gets the recorder.
        // A fresh one at each boot means that reports holds just what was sent since that launch.
        games = Spawn<RecordingGamesService>();
        binder().Bind<social::ISocialService>().ToValue(*games);
        binder().Bind<AchievementTracker>().To();
        Get<data::AchievementsConfigModel>();
        Get<AchievementStateModel>();
        manager = Get<AchievementManager>();
    }

    engine::Ref<RecordingGamesService> games;
    engine::Injected<AchievementManager> manager;
};

TEST_F(AchievementsTest, TracksOnlyThisStoresRowsAndReportsEachOnceAtItsTarget) {
    EXPECT_EQ(Logged("Tracking achievements count: 2"), 1);
    EXPECT_FALSE(manager->IncreaseProgress("coins_ios", 10));

    // The progress goes 4, 8, 12 against a target of 10. The first two calls report nothing, the
    // third reports 100 percent and still answers true, and the fourth is refused. The stored
    // value stays at 12 and is not cut down to 10.
    for (int call = 0; call < 3; ++call) EXPECT_TRUE(manager->IncreaseProgress("coins", 4));
    EXPECT_THAT(games->reports, ElementsAre(Pair("ACH_COINS", 100.0)));
    EXPECT_FALSE(manager->IncreaseProgress("coins", 4)) << "a reached achievement is no longer tracked";
    EXPECT_EQ(Logged("coins: Key not found."), 1);
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("coins"), 12);

    EXPECT_TRUE(manager->Complete("star"));
    EXPECT_THAT(games->reports, ElementsAre(Pair("ACH_COINS", 100.0), Pair("ACH_STAR", 100.0)));
    // Complete raises the progress to the row's target, here 5. A name with no stored record reads
    // as 0.
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("star"), 5);
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("never_stored"), 0);
}

TEST_F(AchievementsTest, ProgressIsSavedAtTheMatchEndAndAReachedOneIsNeverTrackedAgain) {
    manager->IncreaseProgress("coins", 4);
    manager->Complete("star");
    Get<data::MatchEndSignal>()->Dispatch();

    BootManager();
    // One row is left to track: star is already reached, and coins_ios belongs to the other store.
    EXPECT_EQ(Logged("Tracking achievements count: 1"), 1);
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("coins"), 4);
    EXPECT_TRUE(Get<AchievementStateModel>()->GetAchievementStatus("star"));
    EXPECT_FALSE(manager->Complete("star"));

    manager->IncreaseProgress("coins", 6);
    EXPECT_THAT(games->reports, ElementsAre(Pair("ACH_COINS", 100.0))) << "4 loaded and 6 more reach 10";
}

TEST_F(AchievementsTest, ProgressAfterAServerReloadCountsOnTheReloadedRecord) {
    manager->IncreaseProgress("coins", 2);
    // The synced record replaces the local 2 with 7. The next step must give 7 + 2 = 9; a manager
    // that held on to the old record would give 4. As 9 is below 10, nothing is reported.
    database->SyncState("achievementState",
                        R"({"achievementKeys":["coins"],"achievementValues":[{"id":"coins","progress":7}]})");
    Get<data::SyncStatesSignal>()->Dispatch({"achievementState"});

    manager->IncreaseProgress("coins", 2);
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("coins"), 9);
    EXPECT_THAT(games->reports, IsEmpty());
    // Saving and booting again shows that the reloaded record is also the one that gets written.
    Get<data::MatchEndSignal>()->Dispatch();
    BootManager();
    EXPECT_EQ(Get<AchievementStateModel>()->GetAchievementProgress("coins"), 9);
}

}  // namespace
}  // namespace glitzway::runner

/*
 * Plays whole levels through text scripts and then checks money, fame, stars, prices and pursuers
 * in the models and the running game. Most tests begin with Enter, which opens a level and starts
 * counting run starts, and go on with Play, which steps frames and taps buttons.
 * GameRuntime::Runtime is used while a level is open and is expected to be empty once the player
 * is sent back to the map. Saved values are compared before and after an action, since the
 * starting balance is not fixed here.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/database/connection.h"
#include "data/database/i_game_db.h"
#include "data/models/sync_signals.h"
#include "runner/chasers/game_chaser_controller.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "screens/fame/fame_level_up_screen.h"
#include "support/fetch.h"
#include "support/game_test.h"
#include "support/sound_recorder.h"

namespace glitzway::runner {
namespace {

using tests::Fetch;

class RunFlowTest : public tests::GameTest {
protected:
    /// As a player who has already chosen a character, with the levels before this one won.
    void Enter(int level) {
        // The counter is attached five frames after the level opens, when the runtime exists but
        // the run has not begun. The first attempt is therefore counted too, and starts reads 2
        // after one retry.
        ComeBackWithACharacter();
        OpenLevel(level);
        Play("step 5");
        CoreEventManager::Events->runStart += {GameRuntime::Runtime.get(), [this] { ++starts; }};
    }

    /// Two stumbles in a row are a catch.
    void GetCaught() {
        // No frame is stepped in this loop, so the state must become DEAD inside the event call
        // itself; a death put off to a later frame would make it spin forever.
        while (!PlayerController::player->playerHasState(PlayerState::DEAD))
            CoreEventManager::Events->playerStagger(nullptr);
    }

    static int Balance(std::string_view key) { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount(key); }

    int starts = 0;
};

TEST_F(RunFlowTest, AWinIsCreditedOnceAndSurvivesARestartOfTheGame) {
    Enter(2);
    const int coinsBefore = Balance("SOFT");
    const int fameBefore = Fetch<PlayerStateModel>()->fameLevel();
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
    const int coins = GameRuntime::Runtime->softCurrencyCollected();
    const int total = GameRuntime::Runtime->totalScore();
    EXPECT_EQ(total, GameRuntime::Runtime->Score() + 250 + 500 + 1000);
    // The result pays the run's coins and the gifts of the fame levels that it reached.
    int gifts = 0;
    // Going from fame level 3 to 5 adds the gifts of levels 4 and 5. If no level was gained the
    // loop does not run and gifts stays 0.
    for (int level = fameBefore + 1; level <= Fetch<PlayerStateModel>()->fameLevel(); ++level) {
        gifts += Fetch<data::ItemConfigModel>()->GetItem(fmt::format("fame.{}.coins", level)).value().quantity;
    }
    const int balance = Balance("SOFT");
    EXPECT_EQ(balance, coinsBefore + coins + gifts);
    // Writing the same result a second time must not pay it again.
    GameRuntime::Runtime->WriteProgress();
    EXPECT_EQ(Balance("SOFT"), balance);
    // Continue tapped while the fame bar still fills brings up the level-up first, which pays nothing more.
    Play("step 60\ntap Continue\nstep 5");
    // With the level-up in front, the first Continue closes that screen and the second one leaves
    // the result. Without it the single tap above was enough, and a further tap would have no
    // button to find.
    if (screens::FameLevelUpScreen::screenActive) Play("step 200\ntap Continue\nstep 30\ntap Continue");
    Play("wait-scene Map");
    const int credited = Balance("SOFT");
    EXPECT_EQ(credited, balance);

    // After the restart the values have to come from the save, so equality here proves that the
    // win was stored and not just held in memory.
    driver().Restart();
    Play("wait-scene Map");
    EXPECT_EQ(Balance("SOFT"), credited);
    EXPECT_EQ(Fetch<PlayerStateModel>()->GetLevelStars("2"), 3);
    EXPECT_EQ(Fetch<data::LevelStateModel>()->GetLevel("2").score, total);
}

TEST_F(RunFlowTest, AWonLevelSoundsItsMoves) {
    Enter(6);
    tests::SoundRecorder sounds;
    EXPECT_EQ(Play("autoplay"), "stars: 3\n");
    // Order, repeats and further sounds do not matter; the test asks that each of these names was
    // heard at least once.
    EXPECT_THAT(sounds.names(),
                testing::IsSupersetOf({"change_lane", "jump_start", "jump_land_normal", "character_slide", "coin",
                                       "fan_bonus", "powerup_collected", "star_reached"}));
}

TEST_F(RunFlowTest, ThreeRevivesRiseInPriceAndARestartForgetsThem) {
    Enter(4);
    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 100);
    Play("step 70");
    // The three revives cost 1 + 3 + 8 = 12 of the 100 added above, so money never runs out. The
    // fourth catch must lead straight to the failure screen, and the retry sets the price back to
    // 1. Revives raise no runStart, which is why starts ends at 2.
    for (int price : {1, 3, 8}) {
        const int before = Balance("HARD");
        GetCaught();
        Play("wait-text Keep rolling?\nstep 40\ntap Buy\nstep 5");
        EXPECT_EQ(before - Balance("HARD"), price);
        EXPECT_EQ(engine::FindObjectOfType<GameChaserController>()->state(), ChaserState::FOLLOW);
    }
    GetCaught();
    Play("wait-text FAILED!\nstep 40\ntap TryAgain\nstep 90");
    EXPECT_EQ(GameRuntime::Runtime->reviveCost(), 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(engine::FindObjectOfType<GameChaserController>()->state(), ChaserState::CHASE);
}

TEST_F(RunFlowTest, TheTutorialStartsOnceAnAttemptAlthoughItsIntroWasSkipped) {
    Enter(1);
    Play("step 60\nkey back\nstep 30");
    GetCaught();
    // The long wait gives a second start, left over from the skipped intro, time to show itself
    // while the failure screen is up.
    Play("wait-text FAILED!\nstep 900");
    EXPECT_EQ(starts, 1);
    Play("tap TryAgain\nstep 90");
    EXPECT_EQ(starts, 2);
    EXPECT_GT(GameRuntime::Runtime->distanceRan(), 5);
}

// A level whose row was refused, here and in the database the game shipped with, has nothing to run: the player is
// told what to do, and taken back to the map, not left on an empty road, and told again there.
TEST_F(RunFlowTest, ALevelWithNoRowToRunGoesBackToTheMap) {
    ComeBackWithACharacter();
    const std::string refused = R"({"id":"1"})";
    // The temporary connection is gone at the end of this statement, before the game's own
    // database is written. The signal comes after both writes, so that a reload finds the refused
    // row in either place.
    data::Connection(dataFolder.path() / "DB" / "AndroidTemp" / "game.db", data::Connection::Access::Write)
        .Execute("UPDATE level_config SET level_config_data = ? WHERE level_config_id = '1'", {refused});
    Fetch<data::IGameDB>()->SaveConfig("level_config", "1", refused);
    Fetch<data::SyncConfigsSignal>()->Dispatch(data::Names{"level_config"});
    Play("wait-scene Map\nwait-text Install the game again\ntap OK\nstep 60\ntap Level1\nwait-text Play\nstep 40");
    Play("tap Play\nwait-scene Game\nwait-scene Map\nwait-text Install the game again");
    EXPECT_FALSE(GameRuntime::Runtime);
    EXPECT_THAT(Log(), testing::HasSubstr("there is no level \"1\" to run"));
}

TEST_F(RunFlowTest, ComingBackToTheWindowFindsTheRunPaused) {
    Enter(4);
    Play("step 90\nfocus off\nstep 2");
    // The distance is read two frames after focus is lost and compared exactly: even one frame of
    // running behind the pause would change it.
    const float distance = GameRuntime::Runtime->distanceRan();
    Play("step 30\nfocus on\nwait-text Paused\nstep 40");
    EXPECT_EQ(GameRuntime::Runtime->distanceRan(), distance);
    Play("tap Resume\nstep 100");
    EXPECT_GT(GameRuntime::Runtime->distanceRan(), distance);
}

TEST_F(RunFlowTest, FameCarriesOverSeveralLevelsAndRaisesTheMultiplier) {
    Play("wait-scene Map");
    const auto career = Fetch<PlayerStateModel>();
    const std::vector<int>& thresholds = Fetch<MapConfigModel>()->row().fameLevels;
    const int level = career->fameLevel();
    // Each threshold is the price of one level and is taken off as it is passed. With thresholds
    // of 100 and 150, 257 points would buy two levels and leave 7.
    career->IncreaseFamePoints(thresholds[level] + thresholds[level + 1] + 7);
    EXPECT_EQ(career->famePoints(), 7);
    EXPECT_EQ(career->GetBaseMultiplier(), 2);
    EXPECT_EQ(career->CheckIfLeveledUp(), (std::vector{level + 1, level + 2}));
    // Asking for the new levels also clears them, so a second call finds none.
    EXPECT_TRUE(career->CheckIfLeveledUp().empty());
}

}  // namespace
}  // namespace glitzway::runner

#include <gmock/gmock.h>

#include "data/economy/currency_state_model.h"
#include "engine/base/statics.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_health.h"
#include "support/fetch.h"
#include "support/game_test.h"
#include "support/small_disk.h"

namespace glitzway::tests {
namespace {

namespace Preferences = engine::Preferences;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr std::size_t kDiskBytes = 64 << 20;

int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class SaveFaults : public GameTest {
protected:
    /// A player at the map, with whatever the first screen had to say closed.
    void ReachTheMap() {
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 120");
        if (Count(Play("texts"), "Keep playing") > 0) Play("tap Keep playing\nstep 60");
    }

    /// A change of the player's that must reach the disk, as the daily reward's calendar makes at every map start.
    static bool SaveAChange() {
        Preferences::SetInt("presentDay", Preferences::GetInt("presentDay") % 28 + 1);
        return Preferences::Save();
    }
};

TEST_F(SaveFaults, ThePlayerIsToldOnceWhenSavingFailsAndAgainOnlyAfterItHasWorked) {
    // On the test's data folder, which outlives the disk: what the game writes as it quits lands there, not in /tmp.
    SmallDisk disk(kDiskBytes, dataFolder.path());
    GLITZWAY_NEED_SMALL_DISK(disk);
    options.engine.dataFolder = disk.path() / "saves";
    ReachTheMap();
    EXPECT_THAT(Play("texts"), Not(HasSubstr("Not saved")));

    disk.Fill();
    EXPECT_FALSE(SaveAChange());
    const std::string told = Play("step 30\ntexts");
    EXPECT_EQ(Count(told, "Not saved"), 1) << told;
    EXPECT_THAT(told, HasSubstr("Your progress can't be saved: the disk is full."));
    Play("tap OK\nstep 60");
    EXPECT_FALSE(SaveAChange());
    EXPECT_THAT(Play("step 30\ntexts"), Not(HasSubstr("Not saved")));

    disk.Free();
    EXPECT_TRUE(SaveAChange());
    EXPECT_THAT(Play("step 30\ntexts"), Not(HasSubstr("Not saved")));

    disk.Fill();
    EXPECT_FALSE(SaveAChange());
    EXPECT_EQ(Count(Play("step 30\ntexts"), "Not saved"), 1);
    Play("tap OK\nstep 60");
    disk.Free();

    // The map's own writes, at its next start, go on as before.
    Play("restart\nwait-scene Map\nstep 60");
    EXPECT_EQ(engine::Static<engine::SaveHealth>().fault(), engine::SaveFault::None);
}

TEST_F(SaveFaults, AGameThatStartsOnAFullDiskPlaysOnTellsThePlayerAndKeepsWhatWasSaved) {
    // On the test's data folder, which outlives the disk: what the game writes as it quits lands there, not in /tmp.
    SmallDisk disk(kDiskBytes, dataFolder.path());
    GLITZWAY_NEED_SMALL_DISK(disk);
    options.engine.dataFolder = disk.path() / "saves";
    ReachTheMap();
    Play("step 60\nbalance SOFT");
    const int launches = Preferences::GetInt("TimesLaunched");

    // The map's daily calendar saves the preferences as it starts: that failure must stay inside the game.
    disk.Fill();
    const std::string told = Play("restart\nwait-scene Map\nstep 120\ntexts");
    if (Count(told, "Keep playing") > 0) Play("tap Keep playing\nstep 60");
    EXPECT_EQ(Count(Play("texts"), "Not saved"), 1);
    Play("tap OK\nstep 60");

    disk.Free();
    Play("restart\nwait-scene Map\nstep 60\nbalance SOFT +0");
    EXPECT_GE(Preferences::GetInt("TimesLaunched"), launches);
}

TEST_F(SaveFaults, AWinOnAFullDiskStaysWithThePlayerAndIsSavedWholeOnceThereIsRoom) {
    // On the test's data folder, which outlives the disk: what the game writes as it quits lands there, not in /tmp.
    SmallDisk disk(kDiskBytes, dataFolder.path());
    GLITZWAY_NEED_SMALL_DISK(disk);
    options.engine.dataFolder = disk.path() / "saves";
    ReachTheMap();
    const std::string stars =
        "SELECT json_extract(value, '$.value') FROM level_state, json_each(level_state_data, '$.progress') "
        "WHERE level_state_id = '1' AND json_extract(value, '$.key') = 'OBJECTIVE_STARS'";
    const auto coins = [] { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT"); };
    Play("balance SOFT");
    const int before = coins();

    disk.Fill();
    EXPECT_FALSE(SaveAChange());
    EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Play on: the game saves again as soon as it can."));
    Play("tap OK\nstep 60");
    // The level is won once: the map that comes back has it won, with the run's coins.
    Play("campaign 1\nstep 120");
    Play("db-check 0 SELECT count(*) FROM level_state WHERE level_state_id = '1'\nbalance SOFT +0");
    const int earned = coins() - before;
    EXPECT_GT(earned, 0);

    // Room again: the game saves the whole win by itself, and a restart finds it.
    disk.Free();
    Play("step 400\ndb-check 3 " + stars + "\nbalance SOFT +" + std::to_string(earned));
    Play("restart\nwait-scene Map\nstep 60\ndb-check 3 " + stars + "\nbalance SOFT +0");
}

TEST_F(SaveFaults, WhatAStoreHadToSayBeforeAnyScreenWasUpIsShownOnTheFirst) {
    const std::string notice = "Your save was damaged, and a fresh one has taken its place.";
    driver();
    engine::Static<engine::SaveHealth>().Tell(notice);
    ReachTheMap();
    EXPECT_THAT(Play("texts"), HasSubstr(notice));
    Play("tap OK\nstep 60");
    EXPECT_THAT(Play("texts"), Not(HasSubstr("Your save was damaged")));
}

}  // namespace
}  // namespace glitzway::tests

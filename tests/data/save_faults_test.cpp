/*
 * Spoils the save, or the disk beneath it, and checks what the player still has, what the player
 * is told and which fault is recorded. `BadSaves` plays to a known state, changes rows with SQL
 * and boots again, so that the models read the damage; `SmallDisk` puts the same data folder on a
 * disk that can be filled or made read-only. Faults and notices come from one shared `SaveHealth`,
 * and taking the notices empties it, so tests take them once before the boot that they judge.
 * Several tests boot twice, to show that a repair lasts and is told once.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/progress/game_levels.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "support/database_test.h"
#include "support/small_disk.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using engine::SaveFault;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the player was told.
using Told = testing::Matcher<std::vector<std::string>>;

// 2,097,152 bytes, which leaves room for the 300,000-byte record that one test writes.
constexpr std::size_t kSmallDisk = 2 << 20;

/// A save spoilt as a player's file might be, on a file of its own.
class BadSaves : public tests::DatabaseTest {
protected:
    /// A player with coins and Edgars, a level won and the music off.
    void Play() {
        // One unit of work saves all four changes together. The assertion on Commit matters
        // because later checks compare against a state that must have reached the disk; when it
        // fails it leaves only this helper, not the calling test.
        UnitOfWork work(*database);
        Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 1200);
        Get<CurrencyStateModel>()->IncreaseCurrency("HARD", 7);
        Get<LevelStateModel>()->SetLevel(LevelStateData{.id = "1", .score = 900});
        Get<SettingsStateModel>()->ToggleMusic();
        ASSERT_TRUE(work.Commit());
    }
    /// A new player who plays as `Play` does, and then as `more` does, in one action.
    void PlayFromNew(const std::function<void(LevelStateModel&, ProgressStateModel&)>& more) {
        // Without the old folder, Boot installs a new save, so that one case in a loop cannot leak
        // into the next.
        fs::remove_all(liveFile().parent_path());
        Boot();
        Play();
        UnitOfWork work(*database);
        more(*Get<LevelStateModel>(), *Get<ProgressStateModel>());
        ASSERT_TRUE(work.Commit());
    }
    /// The rest of the save, which no bad row may cost.
    void ExpectTheRestAsPlayed(std::string_view label) {
        EXPECT_EQ(Get<LevelStateModel>()->GetLevel("1").score, 900) << label;
        EXPECT_FALSE(Get<SettingsStateModel>()->MusicOn()) << label;
    }
    // Taking the notices clears them, so a bare call throws away what earlier steps have told.
    static std::vector<std::string> Notices() { return engine::Static<engine::SaveHealth>().TakeNotices(); }
    static SaveFault Health() { return engine::Static<engine::SaveHealth>().fault(); }

    /// What the disk holds of the balances.
    std::string SavedBalances() const {
        return Sql("SELECT state_data FROM state WHERE state_id = 'currencyState'").at(0);
    }

    /// Actions made while the disk refuses them stay, whole, with the player, and reach the disk whole when it takes
    /// them; an action undone meanwhile goes back to them, not to the disk.
    void ExpectHeldWholeUntilTheDiskTakesThem(std::string_view label, const std::function<void()>& spoil,
                                              const std::function<void()>& mend, SaveFault fault) {
        Boot();
        Play();
        // What the disk holds before the fault. It is compared again while the fault lasts, to
        // show that no part of a held action got through.
        const std::string saved = SavedBalances();
        auto currency = Get<CurrencyStateModel>();
        auto levels = Get<LevelStateModel>();
        spoil();
        // Coins add up while a level's score is replaced: 1200 + 300 + 5 gives 1505, and level 2
        // ends with a score of 5.
        for (int coins : {300, 5}) {
            UnitOfWork work(*database);
            currency->IncreaseCurrency("SOFT", coins);
            levels->SetLevel(LevelStateData{.id = "2", .score = coins});
            // Commit answers false because nothing reached the disk, and Undone answers false
            // because the action still stands in memory. A held action gives both answers
            // together.
            EXPECT_FALSE(work.Commit()) << label;
            EXPECT_FALSE(work.Undone()) << label;
        }
        try {
            UnitOfWork work(*database);
            currency->IncreaseCurrency("HARD", 50);
            // Leaves the scope before any Commit, so the unit of work takes its 50 back. The
            // models must return to the held state, 1505 and 7; reading the disk again would give
            // 1200 and lose the two held actions.
            throw std::runtime_error("gone");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(Health(), fault) << label;
        EXPECT_EQ(currency->GetCurrencyAmount("SOFT"), 1505) << label;
        EXPECT_EQ(currency->GetCurrencyAmount("HARD"), 7) << label;
        EXPECT_EQ(levels->GetLevel("2").score, 5) << label;
        EXPECT_EQ(SavedBalances(), saved) << label;

        mend();
        // Mending the disk writes nothing by itself: the work is still held here and goes out with
        // the next call.
        EXPECT_TRUE(database->HasHeldWork()) << label;
        EXPECT_TRUE(database->WriteHeldWork()) << label;
        EXPECT_EQ(Health(), SaveFault::None) << label;
        // Drops the models, so the values below can only come from the disk.
        Boot();
        EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 1505) << label;
        EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("HARD"), 7) << label;
        EXPECT_EQ(Get<LevelStateModel>()->GetLevel("2").score, 5) << label;
        ExpectTheRestAsPlayed(label);
    }
};

/// The data folder on a small disk of its own, which a test can fill or make read-only.
class SmallDisk : public BadSaves {
protected:
    SmallDisk() : _disk(kSmallDisk, dataFolder.path()) {
        // The models are started again on the small disk only if the disk reports nothing missing;
        // `SetUp` looks at the same disk before the test body runs.
        if (_disk.missing().empty()) Restart();
    }
    ~SmallDisk() override {
        // Both are members of a base class and would outlive `_disk`, which goes right after this
        // body. Letting them go here closes the database while its disk is still there.
        database.reset();
        runningEngine.reset();
    }

    void SetUp() override { GLITZWAY_NEED_SMALL_DISK(_disk); }

    void Fill() { _disk.Fill(); }
    void Free() { _disk.Free(); }
    void SetReadOnly(bool readOnly) { _disk.SetReadOnly(readOnly); }

    /// A full disk and a read-only one, each with what spoils it and what mends it.
    struct Spoiling {
        std::string_view label;
        std::function<void()> spoil, mend;
        SaveFault fault;
    };
    std::vector<Spoiling> Spoilings() {
        // The closures hold `this`, so the list must not outlive the fixture. Each mend undoes
        // just its own spoiling, which lets a loop go from the full disk to the read-only one.
        return {{"full", [this] { Fill(); }, [this] { Free(); }, SaveFault::DiskFull},
                {"read-only", [this] { SetReadOnly(true); }, [this] { SetReadOnly(false); }, SaveFault::ReadOnly}};
    }

    /// Boots, and answers the fault that the start was refused for, or none.
    SaveFault RefusedBoot() {
        try {
            Boot();
            return SaveFault::None;
        } catch (const engine::SaveError& failure) {
            return failure.fault;
        }
    }

    std::vector<std::string> LeftInTheFolder() const {
        std::vector<std::string> names;
        // Iterating over a folder that does not exist would throw, and after a refused first
        // launch there may be none.
        if (fs::exists(liveFile().parent_path()))
            for (const fs::directory_entry& entry : fs::directory_iterator(liveFile().parent_path()))
                names.push_back(entry.path().filename().string());
        return names;
    }

private:
    tests::SmallDisk _disk;
};

TEST_F(SmallDisk, AFirstLaunchThatCannotInstallLeavesNothingAndNamesTheFault) {
    for (const Spoiling& each : Spoilings()) {
        // This has to come before the spoiling, as nothing can be removed from a read-only disk.
        fs::remove_all(liveFile().parent_path());
        each.spoil();
        EXPECT_EQ(RefusedBoot(), each.fault) << each.label;
        EXPECT_EQ(Health(), each.fault) << each.label;
        // A half-made file left here could be taken for a player's save at the next start.
        EXPECT_THAT(LeftInTheFolder(), testing::IsEmpty()) << each.label;

        each.mend();
        Boot();
        // A write after the new start shows that the mended disk is in use again, and the fault
        // must be gone with it.
        EXPECT_TRUE(database->UpdateState("currencyState", "{}")) << each.label;
        EXPECT_EQ(Health(), SaveFault::None) << each.label;
    }
}

// A first launch that got further than the install may leave a file that holds nothing: no save of any player's. A
// start that cannot put a save in its place refuses as the first did; one with room sets up a new save, keeping
// nothing aside and telling nothing. A player's damaged save is refused the same way, and kept aside once there is
// room.
TEST_F(SmallDisk, AStartThatCannotSetUpTheSavesRefusesAndAFileThatHoldsNothingIsNoSave) {
    struct Leftover {
        std::string_view label;
        std::string bytes;
        // The names expected beside the save once a start has succeeded; empty where the leftover
        // was no save.
        std::vector<std::string> keptAside;
        bool told;
    };
    fs::create_directories(liveFile().parent_path());
    engine::WriteFileAtomically(liveFile(), "");
    // Setting the version makes SQLite write its header into the empty file, which gives a true
    // database without tables. Its bytes are read back below as the second leftover.
    Sql("PRAGMA user_version = 7");
    const Leftover leftovers[] = {
        {"zero bytes", "", {}, false},
        {"a database with no tables", *engine::ReadFile(liveFile()), {}, false},
        {"a damaged save", "not a database, whatever it may be", {"game.db.corrupt"}, true},
    };
    // If the statement had written nothing, the second case would only repeat the first.
    ASSERT_GT(leftovers[1].bytes.size(), 0u);
    const auto kept = [this] {
        std::vector<std::string> names = LeftInTheFolder();
        // The save itself and the AndroidTemp entry may be there in a normal run; whatever else is
        // found was set aside by the start.
        std::erase_if(names, [](const std::string& name) { return name == "game.db" || name == "AndroidTemp"; });
        return names;
    };
    for (const Leftover& left : leftovers) {
        for (const Spoiling& each : Spoilings()) {
            const std::string label = fmt::format("{}, {}", left.label, each.label);
            fs::remove_all(liveFile().parent_path());
            // The leftover is put down while the disk still takes writes, and only then is the
            // disk spoilt.
            engine::WriteFileAtomically(liveFile(), left.bytes);
            each.spoil();
            EXPECT_EQ(RefusedBoot(), each.fault) << label;
            EXPECT_EQ(Health(), each.fault) << label;
            EXPECT_THAT(kept(), IsEmpty()) << label;
            // A refused start must leave the file byte for byte as it was, since a damaged save
            // may be all that is left of the player's game.
            EXPECT_TRUE(engine::ReadFile(liveFile()) == left.bytes) << label;
            // Nothing has been moved yet, so nothing is told. For the damaged save the notice
            // comes with the start that sets it aside.
            EXPECT_THAT(Notices(), IsEmpty()) << label;

            each.mend();
            Boot();
            EXPECT_EQ(kept(), left.keptAside) << label;
            if (left.told) {
                EXPECT_THAT(Notices(), ElementsAre(HasSubstr("could not be read"))) << label;
                // The file set aside must hold the damaged bytes themselves, not a repaired or
                // shortened copy.
                EXPECT_TRUE(engine::ReadFile(liveFile().parent_path() / left.keptAside[0]) == left.bytes) << label;
            } else {
                EXPECT_THAT(Notices(), IsEmpty()) << label;
            }
            EXPECT_TRUE(database->UpdateState("currencyState", "{}")) << label;
            EXPECT_EQ(Health(), SaveFault::None) << label;
        }
    }
}

TEST_F(SmallDisk, EveryWriteReportsItsFaultAndTheNextOneThatWorksClearsIt) {
    Boot();
    const std::string big(300'000, 'b');
    for (const Spoiling& each : Spoilings()) {
        each.spoil();
        EXPECT_FALSE(database->UpdateState("playerState", big)) << each.label;
        EXPECT_EQ(Health(), each.fault) << each.label;
        {
            // The same fault must be recorded when the large write is part of a unit of work,
            // although the small write beside it might have fitted.
            UnitOfWork work(*database);
            database->UpdateState("currencyState", "{}");
            database->UpdateState("playerState", big);
            EXPECT_FALSE(work.Commit()) << each.label;
        }
        EXPECT_EQ(Health(), each.fault) << each.label;

        each.mend();
        // No call clears the fault by hand: one write that works is enough.
        EXPECT_TRUE(database->UpdateState("playerState", big)) << each.label;
        EXPECT_EQ(Health(), SaveFault::None) << each.label;
        // Puts a small record back, so that the next round again writes the large one over a small
        // one.
        EXPECT_TRUE(database->UpdateState("playerState", "{}")) << each.label;
    }
}

TEST_F(BadSaves, ABalanceRowThatIsGoneOrHoldsWhatNoActionMakesStartsAfreshAndTheRestStays) {
    struct Case {
        std::string_view label;
        std::string spoil;
        std::string_view told;
    };
    // A row that is gone is told as missing, and a row with an impossible amount as unreadable.
    // Both amounts, -100000 and 1e300, are valid JSON numbers, so parsing alone would let them
    // through; their range must be checked too.
    const Case cases[] = {
        {"deleted", "DELETE FROM state WHERE state_id = 'currencyState'", "your coins and Edgars, was missing"},
        {"negative",
         R"(UPDATE state SET state_data = '{"currencies":[{"type":0,"key":"SOFT","value":-100000}]}' )"
         "WHERE state_id = 'currencyState'",
         "your coins and Edgars, could not be read"},
        {"huge",
         R"(UPDATE state SET state_data = '{"currencies":[{"type":0,"key":"SOFT","value":1e300}]}' )"
         "WHERE state_id = 'currencyState'",
         "your coins and Edgars, could not be read"},
    };
    for (const Case& each : cases) {
        fs::remove_all(liveFile().parent_path());
        Boot();
        Play();
        // Changes the row while the running models still hold the good balances. The Boot below
        // makes them read it.
        Sql(each.spoil);
        Notices();

        Boot();
        auto currency = Get<CurrencyStateModel>();
        EXPECT_EQ(currency->GetCurrencyAmount("SOFT"), 0) << each.label;
        // HARD is 0 as well, since the spoilt records name only SOFT and the deleted row names
        // nothing.
        EXPECT_EQ(currency->GetCurrencyAmount("HARD"), 0) << each.label;
        ExpectTheRestAsPlayed(each.label);
        EXPECT_THAT(Notices(),
                    ElementsAre(AllOf(HasSubstr(each.told), HasSubstr("The rest of your save is as it was"))))
            << each.label;

        // The next action saves whole, the balances with the rest.
        {
            UnitOfWork work(*database);
            currency->IncreaseCurrency("SOFT", 85);
            Get<LevelStateModel>()->SetLevel(LevelStateData{.id = "2", .score = 40});
            EXPECT_TRUE(work.Commit()) << each.label;
        }
        // Now the balance must be the saved 85, and the empty notices show that the damage was
        // dealt with and is not found again.
        Boot();
        EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 85) << each.label;
        EXPECT_EQ(Get<LevelStateModel>()->GetLevel("2").score, 40) << each.label;
        ExpectTheRestAsPlayed(each.label);
        EXPECT_THAT(Notices(), IsEmpty()) << each.label;
    }
}

TEST_F(BadSaves, StarsOrAHighestLevelThatNoActionMakesStartAfreshFromWhatTheRestOfTheSaveProves) {
    struct Case {
        std::string_view label;
        // Run in this order after the play; one case first deletes a row and then spoils another.
        std::vector<std::string> spoil;
        std::string_view told;
        /// The stars of levels 1 to 4 and the highest level, as the game holds them after the damage.
        std::vector<int> stars;
        int maxLevel;
    };
    auto spoilLevel = [](std::string_view level, std::string_view path, std::string_view value) {
        // Changes one JSON path and leaves the rest of the record alone. The value goes into the
        // statement as it stands, so text must bring its own quotes, as 'lots' does, while numbers
        // need none.
        return fmt::format(
            "UPDATE level_state SET level_state_data = json_set(level_state_data, '$.{}', {}) "
            "WHERE level_state_id = '{}'",
            path, value, level);
    };
    auto setStars = [&](std::string_view level, std::string_view stars) {
        // The rows of this test hold the stars as their only progress entry, hence index 0.
        return spoilLevel(level, "progress[0].value", stars);
    };
    auto setMaxLevel = [](std::string_view maxLevel) {
        return fmt::format(
            "UPDATE state SET state_data = json_set(state_data, '$.maxLevel', {}) WHERE state_id = 'progressState'",
            maxLevel);
    };
    // Before the damage the stars are 3, 2, 3, 0 and the highest level is 3. Lost stars come back
    // as 1 where the rest of the save proves a win and as 0 where it does not: 99 stars in level 1
    // give 1, 2, 3, 0. A lost highest level is found again from the rows, where the lost level 4
    // does not raise it above 3.
    const Case cases[] = {
        // The level after it proves that it was won, and the highest level does too.
        {"first level's stars above 3", {setStars("1", "99")}, "your stars in level 1", {1, 2, 3, 0}, 3},
        // The highest level reached proves it alone.
        {"last won level's stars below 0", {setStars("3", "-1")}, "your stars in level 3", {3, 2, 1, 0}, 3},
        // A damaged row still shows that its level was played, up to which the highest level stands.
        {"last played level's stars above 3",
         {"DELETE FROM level_state WHERE level_state_id = '4'", setStars("3", "99")},
         "your stars in level 3",
         {3, 2, 1, 0},
         3},
        // Nothing proves that a level beyond the highest was ever won.
        {"lost level's stars above 3", {setStars("4", "4")}, "your stars in level 4", {3, 2, 3, 0}, 3},
        // The field alone is lost: the stars stay.
        {"won level's score no number", {spoilLevel("2", "score", "'lots'")}, "your stars in level 2", {3, 2, 3, 0}, 3},
        {"highest level too high", {setMaxLevel("2147483647")}, "your progress", {3, 2, 3, 0}, 3},
        {"highest level below 0", {setMaxLevel("-7")}, "your progress", {3, 2, 3, 0}, 3},
    };
    for (const Case& each : cases) {
        // Level 1 is written over with a score of 300, so this test checks the coins and the music
        // itself instead of calling `ExpectTheRestAsPlayed`, which wants 900.
        PlayFromNew([](LevelStateModel& levels, ProgressStateModel& progress) {
            auto level = [](std::string id, int stars, MatchStatus status) {
                return LevelStateData{.id = std::move(id),
                                      .score = 100 * stars,
                                      .status = status,
                                      .progress = {GameElementData::CreateState(LevelStateData::kStarsKey, stars)}};
            };
            for (const LevelStateData& row : {level("1", 3, MatchStatus::Won), level("2", 2, MatchStatus::Won),
                                              level("3", 3, MatchStatus::Won), level("4", 0, MatchStatus::Lost)})
                levels.SetLevel(row);
            progress.ReportLevel(3);
        });
        for (const std::string& statement : each.spoil) Sql(statement);
        Notices();

        // The first start finds the damage and repairs it. The second must read the same values
        // without a word, which fails if the repair was held only in memory.
        for (int start : {1, 2}) {
            Boot();
            const std::string label = fmt::format("{}, start {}", each.label, start);
            std::vector<int> stars;
            for (std::string_view id : {"1", "2", "3", "4"})
                stars.push_back(Get<LevelStateModel>()->GetLevel(id).stars());
            EXPECT_EQ(stars, each.stars) << label;
            EXPECT_EQ(Get<ProgressStateModel>()->GetMaxLevel(), each.maxLevel) << label;
            EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 1200) << label;
            EXPECT_FALSE(Get<SettingsStateModel>()->MusicOn()) << label;
            // Told at the start that found the damage, and never again.
            if (start == 1) {
                EXPECT_THAT(Notices(), ElementsAre(AllOf(HasSubstr(each.told), HasSubstr("could not be read"),
                                                         HasSubstr("The rest of your save is as it was"))))
                    << label;
            } else {
                EXPECT_THAT(Notices(), IsEmpty()) << label;
            }
            std::vector<std::string> kept;
            for (const fs::directory_entry& file : fs::directory_iterator(liveFile().parent_path()))
                if (file.path().extension() == ".unreadable") kept.push_back(*engine::ReadFile(file));
            // Still one file after the second start: the spoilt record is kept once, not copied
            // again at each start.
            EXPECT_EQ(kept.size(), 1u) << label;
        }
    }
}

TEST_F(BadSaves, AFieldThatNoActionMakesCostsItselfAloneAndTheTotalsNeverFallBelowWhatTheLevelsProve) {
    struct Case {
        std::string_view label;
        std::string spoil;
        /// The part of the save that the player is told of; empty when nothing is to be told.
        std::string_view told;
        // What the game must hold after the damage. The first three can be proven by the level
        // rows; the reels and the experience cannot, so they drop to 0 when their own field is
        // lost.
        int maxLevel, stars, progressTotal, reels, xp;
    };
    /// Paths and their values, as json_set takes them.
    auto spoil = [](std::string_view settings) {
        // json_set takes several pairs at once, so a single statement can spoil two fields, as the
        // case of experience and highest level does.
        return fmt::format("UPDATE state SET state_data = json_set(state_data, {}) WHERE state_id = 'progressState'",
                           settings);
    };
    const Case cases[] = {
        {"highest level too high", spoil("'$.maxLevel', 2147483647"), "your progress, could not all be read", 5, 15,
         927, 4, 40},
        {"highest level below 0", spoil("'$.maxLevel', -7"), "your progress, could not all be read", 5, 15, 927, 4, 40},
        {"highest level no number", spoil("'$.maxLevel', 'lots'"), "your progress, could not all be read", 5, 15, 927,
         4, 40},
        // The totals are rebuilt from the levels; nothing proves the film reels.
        {"counters no list", spoil("'$.progress', 'lots'"), "your progress, could not all be read", 5, 15, 927, 0, 40},
        {"experience and highest level no numbers", spoil("'$.maxLevel', 'lots', '$.xp', 'lots'"),
         "your progress, could not all be read", 5, 15, 927, 4, 0},
        // As an older game left a record that started afresh: it is read whole, and raised to what the levels prove.
        {"totals lost", spoil(R"('$.progress', json('[{"type":2,"key":"FILM_REELS","value":4}]'))"), "", 5, 15, 927, 4,
         40},
    };
    for (const Case& each : cases) {
        // Five levels won with all their stars, whose rows prove totals of 15 stars and 927 progress.
        PlayFromNew([](LevelStateModel& levels, ProgressStateModel& progress) {
            int level = 0;
            // 400 + 300 + 150 + 50 + 27 = 927, and five levels with 3 stars each make 15. The same
            // totals are added to the progress below, so an undamaged record and a rebuilt one
            // must agree.
            for (int reached : {400, 300, 150, 50, 27}) {
                // Initialisers in braces run from first to last, so `++level` in the id comes
                // before the score reads it: the first row is level 1 with a score of 100. Moving
                // the fields about would change the numbers.
                levels.SetLevel(LevelStateData{
                    .id = std::to_string(++level),
                    .score = 100 * level,
                    .status = MatchStatus::Won,
                    .progress = {GameElementData::CreateState("OBJECTIVE_PROGRESS", reached),
                                 GameElementData::CreateState(LevelStateData::kStarsKey, LevelStateData::kAllStars)}});
                progress.ReportLevel(level);
            }
            progress.IncreaseProgress("OBJECTIVE_STARS", 15);
            progress.IncreaseProgress("OBJECTIVE_PROGRESS", 927);
            progress.IncreaseProgress("FILM_REELS", 4);
            progress.IncreaseXp(40);
            progress.ReportScore(600, false);
        });
        Sql(each.spoil);
        Notices();

        for (int start : {1, 2}) {
            Boot();
            const std::string label = fmt::format("{}, start {}", each.label, start);
            auto progress = Get<ProgressStateModel>();
            EXPECT_EQ(progress->GetMaxLevel(), each.maxLevel) << label;
            EXPECT_EQ(progress->GetProgressValue("OBJECTIVE_STARS"), each.stars) << label;
            EXPECT_EQ(progress->GetProgressValue("OBJECTIVE_PROGRESS"), each.progressTotal) << label;
            EXPECT_EQ(progress->GetProgressValue("FILM_REELS"), each.reels) << label;
            EXPECT_EQ(progress->GetXp(), each.xp) << label;
            // No statement touches the top score, so it must come through each case, even where
            // its neighbours in the progress are lost.
            EXPECT_EQ(progress->GetTopScore(), 600) << label;
            EXPECT_EQ(Get<LevelStateModel>()->GetLevel("5").stars(), LevelStateData::kAllStars) << label;
            EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 1200) << label;
            EXPECT_FALSE(Get<SettingsStateModel>()->MusicOn()) << label;
            // Only the first start tells, and the case without a text tells at neither.
            const bool told = start == 1 && !each.told.empty();
            EXPECT_THAT(
                Notices(),
                told ? Told(ElementsAre(AllOf(HasSubstr(each.told), HasSubstr("The rest of your save is as it was"))))
                     : IsEmpty())
                << label;
            std::size_t kept = 0;
            for (const fs::directory_entry& file : fs::directory_iterator(liveFile().parent_path()))
                kept += file.path().extension() == ".unreadable";
            // A record that could be read whole is not set aside, so the case without a text
            // leaves no file; the others leave one, also after the second start.
            EXPECT_EQ(kept, each.told.empty() ? 0u : 1u) << label;
        }
    }
}

TEST_F(BadSaves, AnySettingThatCannotBeReadCostsItselfAlone) {
    Boot();
    Play();
    // 'lots' is text where a boolean belongs, while json('false') stores a true JSON false. The
    // damaged sound must fall back to on, and the vibration and the music, both stored as off,
    // must stay off.
    Sql("UPDATE state SET state_data = json_set(state_data, '$.sound', 'lots', '$.vibration', json('false')) "
        "WHERE state_id = 'settingsState'");
    Notices();
    for (int start : {1, 2}) {
        Boot();
        auto settings = Get<SettingsStateModel>();
        EXPECT_TRUE(settings->SoundOn()) << start;
        EXPECT_FALSE(settings->MusicOn()) << start;
        EXPECT_FALSE(settings->VibrationOn()) << start;
        EXPECT_THAT(Notices(),
                    start == 1 ? Told(ElementsAre(HasSubstr("your settings, could not all be read"))) : IsEmpty())
            << start;
    }
}

/// A game of five levels.
struct FiveLevels : engine::Object, IGameLevels {
    // These ids bound the game: a row for level 101 belongs to none of them.
    std::vector<std::string> GetLevelIds() const override { return {"1", "2", "3", "4", "5"}; }
};

TEST_F(BadSaves, ARowForALevelTheGameDoesNotHaveCountsForNothingAndABadCounterCostsItselfAlone) {
    FiveLevels game;
    // The game is bound again after each Boot and before a model is asked for, so that the models
    // can find it from their first load on.
    auto start = [&] {
        Boot();
        binder().Bind<IGameLevels>().ToValue(game);
    };
    struct Case {
        std::string_view label;
        std::string spoil;
        std::string_view told;
        /// What the game holds after the damage: film reels in the totals, and level 2's own progress and stars.
        int reels, levelProgress, levelStars;
    };
    // The paths depend on the order in which the play below adds its entries: in a level's row the
    // stars come second, at progress[1], and in the totals they come first, at progress[0].
    const Case cases[] = {
        // A row beyond the last level adds neither its stars to the totals nor a highest level of 101.
        {"a row for level 101",
         "INSERT INTO level_state (level_state_id, level_state_data, level_state_sync) "
         "SELECT '101', json_set(level_state_data, '$.id', '101'), 1 FROM level_state WHERE level_state_id = '1'",
         "your stars in level 101, could not be read", 4, 370, 3},
        // The stars are lost, and proven again by the highest level; the progress beside them stays.
        {"level 2's stars above 3",
         "UPDATE level_state SET level_state_data = json_set(level_state_data, '$.progress[1].value', 99) "
         "WHERE level_state_id = '2'",
         "your stars in level 2, could not all be read", 4, 370, 1},
        // The star total is rebuilt from the levels; the film reels beside it stay.
        {"a total no number",
         "UPDATE state SET state_data = json_set(state_data, '$.progress[0].value', 'lots') "
         "WHERE state_id = 'progressState'",
         "your progress, could not all be read", 4, 370, 3},
    };
    for (const Case& each : cases) {
        fs::remove_all(liveFile().parent_path());
        start();
        Play();
        {
            UnitOfWork work(*database);
            auto progress = Get<ProgressStateModel>();
            int level = 0;
            // 400 + 370 + 150 = 920, and three levels with 3 stars each make 9. Level 1 keeps the
            // score of 900 that `ExpectTheRestAsPlayed` looks for.
            for (int reached : {400, 370, 150}) {
                Get<LevelStateModel>()->SetLevel(LevelStateData{
                    .id = std::to_string(++level),
                    .score = level == 1 ? 900 : 100 * level,
                    .status = MatchStatus::Won,
                    .progress = {GameElementData::CreateState("OBJECTIVE_PROGRESS", reached),
                                 GameElementData::CreateState(LevelStateData::kStarsKey, LevelStateData::kAllStars)}});
                progress->ReportLevel(level);
            }
            progress->IncreaseProgress("OBJECTIVE_STARS", 9);
            progress->IncreaseProgress("OBJECTIVE_PROGRESS", 920);
            progress->IncreaseProgress("FILM_REELS", 4);
            ASSERT_TRUE(work.Commit());
        }
        Sql(each.spoil);
        Notices();

        for (int run : {1, 2}) {
            start();
            const std::string label = fmt::format("{}, start {}", each.label, run);
            auto progress = Get<ProgressStateModel>();
            auto levels = Get<LevelStateModel>();
            // The row for level 101 is a copy of level 1's. If it counted, the highest level would
            // be 101, the stars 12 and the progress 1320.
            EXPECT_EQ(progress->GetMaxLevel(), 3) << label;
            EXPECT_EQ(progress->GetProgressValue("OBJECTIVE_STARS"), 9) << label;
            EXPECT_EQ(progress->GetProgressValue("OBJECTIVE_PROGRESS"), 920) << label;
            EXPECT_EQ(progress->GetProgressValue("FILM_REELS"), each.reels) << label;
            EXPECT_EQ(levels->GetLevelProgress("2", Key("OBJECTIVE_PROGRESS")).value, each.levelProgress) << label;
            // With level 2 back at 1 star the levels add up to only 3 + 1 + 3 = 7, yet the total
            // above stays at 9: a total that can be read is not lowered to what the levels prove.
            EXPECT_EQ(levels->GetLevel("2").stars(), each.levelStars) << label;
            // Levels 1 to 3 only; the stray row is not among the states held.
            EXPECT_EQ(levels->GetAllSharedState().size(), 3u) << label;
            ExpectTheRestAsPlayed(label);
            EXPECT_THAT(Notices(), run == 1 ? Told(ElementsAre(AllOf(HasSubstr(each.told),
                                                                     HasSubstr("The rest of your save is as it was"))))
                                            : IsEmpty())
                << label;
            std::size_t kept = 0;
            for (const fs::directory_entry& file : fs::directory_iterator(liveFile().parent_path()))
                kept += file.path().extension() == ".unreadable";
            EXPECT_EQ(kept, 1u) << label;
        }
    }
}

TEST_F(BadSaves, AnActionMadeWhileFilesCannotGrowIsHeldWholeAndSavedWholeLater) {
    rlimit usual{};
    // The limit and the signal handler belong to the whole process, so both are remembered here
    // and put back at the end, or later tests would run under them.
    getrlimit(RLIMIT_FSIZE, &usual);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that SQLite can pass on.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ExpectHeldWholeUntilTheDiskTakesThem(
        "a file-size limit",
        [&] {
            // Only the soft limit drops to 1000 bytes. The hard limit stays, since a process
            // without privileges could not raise it again.
            const rlimit tiny{1000, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &tiny);
        },
        // SQLite tells a write past the limit as an error of the disk.
        [&] { setrlimit(RLIMIT_FSIZE, &usual); }, SaveFault::Failed);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
}

TEST_F(BadSaves, AFolderInPlaceOfTheSaveIsKeptAsItIsAndAFreshSaveTakesItsPlace) {
    fs::create_directories(liveFile());
    // A file inside lets the test see that the folder is moved with its contents, not emptied or
    // replaced.
    engine::WriteFileAtomically(liveFile() / "photo.png", "mine");
    Boot();

    // The notice must name the place where the folder now stands, so that the player can find it.
    EXPECT_THAT(Notices(), ElementsAre(AllOf(HasSubstr("there was a folder"), HasSubstr("game.db.not-a-file"))));
    EXPECT_EQ(engine::ReadFile(liveFile().parent_path() / "game.db.not-a-file" / "photo.png"), "mine");
    Play();
    EXPECT_EQ(engine::Static<engine::SaveHealth>().fault(), SaveFault::None);
    // A further start must find an ordinary save, with the coins in it and nothing more to tell.
    Boot();
    EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), 1200);
    ExpectTheRestAsPlayed("after a restart");
    EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(SmallDisk, AnActionMadeWhileTheDiskIsFullOrReadOnlyIsHeldWholeAndSavedWholeLater) {
    for (const Spoiling& each : Spoilings()) {
        // The helper counts on balances of exactly 1200 and 7 after its play, so the coins of the
        // round before must not be there.
        fs::remove_all(liveFile().parent_path());
        ExpectHeldWholeUntilTheDiskTakesThem(each.label, each.spoil, each.mend, each.fault);
    }
}

TEST_F(SmallDisk, AFolderInPlaceOfTheSaveThatCannotBeMovedAsideNamesTheFault) {
    fs::create_directories(liveFile());
    // Moving the folder aside is a write too, so on this disk the start can only refuse.
    SetReadOnly(true);
    // Starts as None, so that a Boot that does not throw fails the check below as well.
    SaveFault thrown = SaveFault::None;
    try {
        Boot();
    } catch (const engine::SaveError& failure) {
        thrown = failure.fault;
    }
    EXPECT_EQ(thrown, SaveFault::ReadOnly);
    SetReadOnly(false);
    // The refused start has left the folder where it was.
    EXPECT_TRUE(fs::is_directory(liveFile()));
}

}  // namespace

}  // namespace glitzway::data

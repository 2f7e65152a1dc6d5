/*
 * Checks what a UnitOfWork leaves behind after it ends, commits, fails or is nested, by comparing
 * the models' memory with the SQLite file. The fixture boots and stores a balance of 10, Act()
 * makes a group of writes, and FailAWrite() adds one that a trigger can refuse. Saved() and Held()
 * then give the two views, which must agree on whether the action happened. Booting again in the
 * middle of a test shows what a restarted game would load.
 */
#include "data/database/unit_of_work.h"

#include <gmock/gmock.h>

#include "data/economy/currency_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/statics.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Makes SQLite itself refuse any write of the settings, in the middle of an action.
constexpr std::string_view kRefuseSettings =
    "CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'settingsState' "
    "BEGIN SELECT RAISE(ABORT, 'refused'); END";

// The starting balance of 10 is what the tests count from: a kept Act() gives 15, an undone one 10
// again.
class UnitsOfWork : public tests::DatabaseTest {
protected:
    UnitsOfWork() {
        Boot();
        Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 10);
    }

    /// One action that writes three rows: a balance, a level and a sync mark.
    void Act() {
        Get<CurrencyStateModel>()->IncreaseCurrency("SOFT", 5);
        Get<LevelStateModel>()->SetLevel(LevelStateData{.id = "1", .score = 900});
        database->SaveSyncInfo("maxProgress", "1");
    }
    // Fails only in a test that has installed kRefuseSettings. The trigger fires on UPDATE alone,
    // so it also needs a settings row that already exists.
    void FailAWrite() { Get<SettingsStateModel>()->ToggleSound(); }

    /// What the file holds, read through another connection.
    std::vector<std::string> Saved() const {
        // at(0) throws if the row is missing, so the balance and the sync mark must be in the file
        // beforehand. level_state may be empty, since only its rows are counted.
        return {Sql("SELECT state_data FROM state WHERE state_id = 'currencyState'").at(0),
                std::to_string(Sql("SELECT * FROM level_state").size()),
                Sql("SELECT sync_info_value FROM sync_info WHERE sync_info_key = 'maxProgress'").at(0)};
    }
    /// What the models hold.
    std::pair<int, bool> Held() {
        return {Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"),
                Get<LevelStateModel>()->GetSharedStateItem("1").has_value()};
    }
};

TEST_F(UnitsOfWork, AnActionIsSavedWholeOrNotAtAll) {
    struct Case {
        std::string_view label;
        std::function<void(IGameDB&, bool& committed)> act;
        // Stands for both the expected result of Commit() and whether the file should change.
        bool kept;
    };
    const std::vector<Case> cases = {
        {"ends",
         [&](IGameDB& db, bool&) {
             // No Commit() here: leaving the scope normally has to save by itself.
             UnitOfWork work(db);
             Act();
         },
         true},
        {"commits",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork work(db);
             Act();
             committed = work.Commit();
         },
         true},
        {"a write fails",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork work(db);
             Act();
             FailAWrite();
             committed = work.Commit();
         },
         false},
        {"a write fails before the others",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork work(db);
             // The writes that succeed after the refused one must not make the unit valid again.
             FailAWrite();
             Act();
             committed = work.Commit();
         },
         false},
        {"an exception leaves",
         [&](IGameDB& db, bool&) {
             try {
                 UnitOfWork work(db);
                 Act();
                 // The destructor runs during unwinding and has to undo, although the same exit
                 // without an exception would save.
                 throw std::runtime_error("gone");
             } catch (const std::runtime_error&) {
             }
         },
         false},
        {"an inner scope commits",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork outer(db);
             {
                 // A unit can be opened from a model as well as from the database, and here it
                 // must join the outer one.
                 UnitOfWork inner(*Get<CurrencyStateModel>());
                 Act();
                 EXPECT_TRUE(inner.Commit());
             }
             EXPECT_THAT(Saved(), ElementsAre(testing::HasSubstr(":10}"), "0", "0")) << "nothing before the outer";
             committed = outer.Commit();
         },
         true},
        {"an inner scope fails",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork outer(db);
             Act();
             {
                 UnitOfWork inner(db);
                 FailAWrite();
                 // The inner failure has to spoil the outer unit too, including the writes made
                 // before the inner one opened.
                 EXPECT_FALSE(inner.Commit());
             }
             committed = outer.Commit();
         },
         false},
        {"an exception leaves an inner scope only",
         [&](IGameDB& db, bool& committed) {
             UnitOfWork outer(db);
             Act();
             try {
                 UnitOfWork inner(*Get<LevelStateModel>());
                 // Catching the exception does not rescue the outer unit: its Commit() must still
                 // return false.
                 throw std::runtime_error("gone");
             } catch (const std::runtime_error&) {
             }
             committed = outer.Commit();
         },
         false},
    };
    Sql(std::string(kRefuseSettings));
    const std::vector<std::string> before = Saved();
    for (const Case& each : cases) {
        // Starts at the expected value, so cases that never call Commit() pass the next check.
        bool committed = each.kept;
        each.act(*database, committed);
        EXPECT_EQ(committed, each.kept) << each.label;
        EXPECT_EQ(Saved() != before, each.kept) << each.label;
        EXPECT_EQ(Held(), std::pair(each.kept ? 15 : 10, each.kept)) << each.label << ": the models agree";

        Boot();
        EXPECT_EQ(Held(), std::pair(each.kept ? 15 : 10, each.kept)) << each.label << ": after a restart";
        // Puts the starting state back for the next case: takes off 15 - 10 = 5 after a kept
        // action, 0 after an undone one.
        Get<CurrencyStateModel>()->DecreaseCurrency("SOFT", Held().first - 10);
        Get<LevelStateModel>()->OnClearSharedState();
        database->SaveSyncInfo("maxProgress", "0");
        // Stops the whole test on a mismatch, because later cases compare against the same
        // snapshot.
        ASSERT_EQ(Saved(), before);
    }
}

TEST_F(UnitsOfWork, ReadsInsideSeeTheScopesOwnWritesAndNobodyElseDoes) {
    UnitOfWork work(*database);
    Act();
    // Reads through the connection that holds the open transaction, so the new balance shows here
    // while Saved() still finds 10.
    EXPECT_THAT(engine::ToJsonText(*database->LoadState<CurrencyStateData>().record), testing::HasSubstr(":15}"));
    EXPECT_EQ(database->LoadSyncInfo("maxProgress"), "1");
    EXPECT_THAT(Saved(), ElementsAre(testing::HasSubstr(":10}"), "0", "0"));
    EXPECT_TRUE(work.Commit());
    EXPECT_THAT(Saved(), ElementsAre(testing::HasSubstr(":15}"), "1", "1"));
}

TEST_F(UnitsOfWork, ALockedFileIsTriedThreeTimesAndTheActionUndone) {
    const std::vector<std::string> before = Saved();
    {
        // Declared before the unit, so it is destroyed after it: the file stays locked through the
        // undoing as well.
        auto lock = LockDatabase();
        UnitOfWork work(*database);
        Act();
        EXPECT_FALSE(work.Commit());
    }
    // One message is logged per attempt, so the count proves the number of tries.
    EXPECT_EQ(Logged("Could not begin a transaction"), 3);
    EXPECT_EQ(engine::Static<engine::SaveHealth>().fault(), engine::SaveFault::Failed);
    EXPECT_EQ(Saved(), before);

    // The models could not reload while the file was held, so a restart shows what they will hold.
    Boot();
    EXPECT_EQ(Held(), std::pair(10, false));
    UnitOfWork work(*database);
    Act();
    EXPECT_TRUE(work.Commit());
    // A later successful commit clears the fault that the locked file left.
    EXPECT_EQ(engine::Static<engine::SaveHealth>().fault(), engine::SaveFault::None);
    EXPECT_EQ(Held(), std::pair(15, true));
}

TEST_F(UnitsOfWork, ASaveTheGameMakesOutsideOneIsAnErrorWhereChecksAreStrict) {
    struct Case {
        std::string_view label;
        bool strict, fromTheEngine, inAUnit;
    };
    for (const auto& [label, strict, fromTheEngine, inAUnit] : {Case{"a callback", true, true, false},
                                                                {"a callback in a unit of work", true, true, true},
                                                                {"a test between steps", true, false, false},
                                                                {"a player's game", false, true, false}}) {
        settings.strictChecks = strict;
        Boot();
        // A debug compile checks a player's game too.
        const bool refused = fromTheEngine && !inAUnit && engine::Application::strictChecks();
        auto currencies = Get<CurrencyStateModel>();
        // Read anew in each round because the rounds share one file. With the first save refused,
        // the balance goes 10, 10, 15, 20, and then 25 if the last is allowed.
        const int before = currencies->GetCurrencyAmount("SOFT");
        const auto save = [&] {
            // Being optional, the unit opens only for the case that wants it, yet lives until the
            // lambda returns and saves there without Commit().
            std::optional<UnitOfWork> work;
            if (inAUnit) work.emplace(*currencies);
            currencies->IncreaseCurrency("SOFT", 5);
        };
        if (fromTheEngine) {
            engine::Guarded("the test's callback", save);
        } else {
            save();
        }
        const std::vector<std::string> refusal = {
            "the test's callback: CurrencyStateModel saved outside a unit of work"};
        EXPECT_EQ(engine::Console().TakeUncaught(), refused ? refusal : std::vector<std::string>()) << label;
        // Restarts before looking, so the balance compared is the one loaded from the file, not
        // the one left in memory.
        Boot();
        EXPECT_EQ(Get<CurrencyStateModel>()->GetCurrencyAmount("SOFT"), before + (refused ? 0 : 5)) << label;
    }
}

}  // namespace

}  // namespace glitzway::data

/*
 * Forks a child that writes to the game's database, kills it with SIGKILL after a growing delay,
 * and has the parent check that the file holds the old contents or the new ones and nothing
 * between. One loop drives the tests, and each test hands it three closures: one resets the file,
 * one does the write in the child, one checks what is left. The loop ends when a child finishes
 * unharmed, so the code after it can expect the completed write.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/catalog/item_config_data.h"
#include "data/database/unit_of_work.h"
#include "data/progress/level_state_model.h"
#include "engine/base/files.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;

/// Large enough to span many pages, so that a write can be cut short in the middle.
std::string Filler(char letter) {
    return std::string(300'000, letter);
}

class KilledProcess : public tests::DatabaseTest {
protected:
    KilledProcess() {
        seed.Add(ItemConfigData{.id = "old", .name = Filler('i')});
        Boot();
    }

    /// Runs `work` in a child process again and again, killing it a little later each time, until it gets to finish.
    static void KillAtEveryStage(const std::function<void()>& prepare, const std::function<void()>& work,
                                 const std::function<void()>& verify) {
        bool killed = true;
        // The delays run 0, 100, 216, 352 microseconds and so on: fine steps at first, then wider
        // ones, so that a slow write is still reached in a moderate number of rounds. A failed
        // check ends the loop early.
        for (auto delay = 0us; killed && !HasFailure(); delay += 100us + delay / 6) {
            SCOPED_TRACE(delay.count());
            prepare();
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            // The child must not come back from this call, or it would go on through the loop as a
            // second test run.
            if (child == 0) RunAndExit(work);
            std::this_thread::sleep_for(delay);
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            killed = WIFSIGNALED(status);
            // A crash inside `work` also counts as signalled, but its status is not SIGKILL, so it
            // fails here instead of passing for a kill.
            ASSERT_EQ(status, killed ? SIGKILL : 0);
            verify();
        }
    }

    void ExpectSound() const { EXPECT_THAT(Sql("PRAGMA integrity_check"), ElementsAre("ok")); }
    std::string Saved() const { return Sql("SELECT state_data FROM state WHERE state_id = 'playerState'").at(0); }
    std::vector<std::string> ItemIds() const { return Sql("SELECT item_config_id FROM item_config"); }

private:
    [[noreturn]] static void RunAndExit(const std::function<void()>& work) noexcept {
        work();
        // Skips static destructors and the flushing of buffers copied from the parent, so the
        // child leaves only its writes behind.
        _exit(0);
    }
};

TEST_F(KilledProcess, LeavesTheOldSaveOrTheNew) {
    KillAtEveryStage([&] { database->UpdateState("playerState", Filler('a')); },
                     [&] { database->UpdateState("playerState", Filler('b')); },
                     [&] {
                         database->InitDB();
                         ExpectSound();
                         EXPECT_TRUE(Saved() == Filler('a') || Saved() == Filler('b'));
                     });
    EXPECT_TRUE(Saved() == Filler('b'));
}

TEST_F(KilledProcess, LeavesAllTheRowsOfAUnitOfWorkOrNone) {
    // Joins both rows, so that a mix of old and new letters matches neither expected string.
    auto saved = [&] { return Saved() + Sql("SELECT level_state_data FROM level_state").at(0); };
    KillAtEveryStage(
        [&] {
            database->UpdateState("playerState", Filler('a'));
            database->SaveSharedState("level_state", "1", Filler('a'));
        },
        [&] {
            // There is no call to Commit: the work is written when it goes out of scope, as the
            // last check of this test shows.
            UnitOfWork work(*database);
            database->UpdateState("playerState", Filler('b'));
            database->SaveSharedState("level_state", "1", Filler('b'));
        },
        [&] {
            database->InitDB();
            ExpectSound();
            EXPECT_TRUE(saved() == Filler('a') + Filler('a') || saved() == Filler('b') + Filler('b'));
        });
    EXPECT_TRUE(saved() == Filler('b') + Filler('b'));
}

TEST_F(KilledProcess, LeavesNoInstallOrAWholeOne) {
    KillAtEveryStage([&] { fs::remove_all(liveFile().parent_path()); }, [&] { database->InitDB(); },
                     [&] {
                         // An early kill may come before there is a file to check.
                         if (fs::exists(liveFile())) ExpectSound();
                         database->InitDB();
                         EXPECT_THAT(ItemIds(), ElementsAre("old"));
                     });
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(KilledProcess, LeavesThePlayersRowsInTheOldDatabaseOrTheUpgradedOne) {
    database->UpdateState("playerState", Filler('a'));
    database->UpdateSharedState(LevelStateData{.id = "1"});
    const std::string before = *engine::ReadFile(liveFile());
    Seed{.version = 2}.Add(ItemConfigData{.id = "new", .name = Filler('j')}).WriteTo(seedFile());

    KillAtEveryStage([&] { engine::WriteFileAtomically(liveFile(), before); }, [&] { database->InitDB(); },
                     [&] {
                         ExpectSound();
                         // The joined value ties the version to the item, so a half-done upgrade
                         // such as "1new" fails.
                         EXPECT_THAT(Sql("SELECT db_version_version || item_config_id FROM db_version, item_config"),
                                     ElementsAre(AnyOf("1old", "2new")));
                         EXPECT_TRUE(Saved() == Filler('a'));
                         EXPECT_THAT(Sql("SELECT level_state_id FROM level_state"), ElementsAre("1"));
                     });
    EXPECT_THAT(ItemIds(), ElementsAre("new"));
}

}  // namespace

}  // namespace glitzway::data

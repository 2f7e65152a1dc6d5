/*
 * Checks with real folders, links and files in a temporary folder that a save belongs to one game
 * at a time, whichever path reaches it. The first test runs a table of folder lists through two
 * locks and, where the second is refused, through a third one after the first has ended. The
 * second test holds a database file under two names, then moves the save away while its lock is
 * still held and compares what the old paths and the lock's own names lead to.
 */
#include "engine/storage/save_lock.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace glitzway::engine {
namespace {

namespace fs = std::filesystem;

/// Takes the folders in turn, as a start does, and answers whether it holds them all.
bool TakeAll(SaveLock& lock, const std::vector<fs::path>& folders) {
    // The first refusal ends the run, so the folders after it are not tried.
    for (const fs::path& folder : folders)
        if (!lock.Take(folder)) return false;
    return lock.held();
}

// Two locks in one process stand for two games: the kernel ties a folder's lock to the folder opened, not to the
// process.
TEST(SaveLock, AFolderIsOneGamesByWhateverNameItIsReached) {
    const tests::TempFolder work;
    fs::create_directories(work / "saves/DB");
    fs::create_directories(work / "twin");
    fs::create_directory_symlink("../saves/DB", work / "twin/DB");
    fs::create_directory_symlink("saves", work / "alias");
    // A link's target is read from the folder the link lies in, so this one leads up to saves, and
    // twin/DB above leads to saves/DB.
    fs::create_directory_symlink("..", work / "saves/DB/back");
    struct Case {
        const char* what;
        std::vector<fs::path> first, second;
        bool secondTakes;
    };
    const Case cases[] = {
        {"the same folder", {"saves"}, {"saves"}, false},
        {"a link to it", {"saves"}, {"alias"}, false},
        {"the same folder named relative to another", {"saves"}, {"saves/DB/../../saves/"}, false},
        {"a database folder that a link shares", {"saves", "saves/DB"}, {"twin", "twin/DB"}, false},
        {"another folder", {"saves", "saves/DB"}, {"twin"}, true},
        {"a link back to a folder held already", {"twin"}, {"saves", "saves/DB/back"}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto inWork = [&](std::vector<fs::path> folders) {
            for (fs::path& folder : folders) folder = work / folder;
            return folders;
        };
        // The optional lets this lock end in the middle of the pass, while the refused one is
        // still alive.
        std::optional<SaveLock> first(std::in_place);
        ASSERT_TRUE(TakeAll(*first, inWork(test.first)));
        SaveLock second;
        EXPECT_EQ(TakeAll(second, inWork(test.second)), test.secondTakes);
        EXPECT_EQ(second.heldElsewhere(), !test.secondTakes);
        if (test.secondTakes) continue;

        // A refused start holds nothing, and the folder is free once its game ends.
        EXPECT_FALSE(second.held());
        first.reset();
        // In the database case the second lock had taken twin before twin/DB was refused, so this
        // succeeds only if the refusal gave twin back as well.
        SaveLock next;
        EXPECT_TRUE(TakeAll(next, inWork(test.second)));
    }
}

TEST(SaveLock, ADatabaseIsOneGamesByWhatItIsAndItsPathsAreToldFromWhatTheGameHolds) {
    const tests::TempFolder work;
    fs::create_directories(work / "saves/DB");
    fs::create_directories(work / "linked/DB");
    fs::create_directories(work / "named/DB");
    const fs::path save = work / "saves/DB/game.db";
    { std::ofstream(save) << "rows"; }
    fs::create_symlink("../../saves/DB/game.db", work / "linked/DB/game.db");
    // A hard link has no target to resolve, so comparing resolved paths would not show that this
    // is the same file.
    fs::create_hard_link(save, work / "named/DB/game.db");

    SaveLock first;
    ASSERT_TRUE(first.Take(work / "saves"));
    ASSERT_TRUE(first.TakeFile(save));
    EXPECT_TRUE(first.TakeFile(work / "named/DB/game.db")) << "its own lock stands in the way of a second name";
    for (const char* other : {"linked/DB/game.db", "named/DB/game.db"}) {
        SCOPED_TRACE(other);
        SaveLock second;
        EXPECT_FALSE(second.TakeFile(work / other));
        EXPECT_TRUE(second.heldElsewhere());
    }

    EXPECT_TRUE(first.LeadsToFolder(work / "saves"));
    EXPECT_TRUE(first.LeadsToFile(work / "linked/DB/game.db"));
    fs::rename(work / "saves", work / "moved");
    // The old paths exist again but name a new folder and a new file, so a lock that compared only
    // paths would wrongly accept them below.
    fs::create_directories(work / "saves/DB");
    { std::ofstream(save) << "a new player's rows"; }
    EXPECT_FALSE(first.LeadsToFolder(work / "saves"));
    EXPECT_FALSE(first.LeadsToFile(save));
    EXPECT_TRUE(first.LeadsToFile(work / "moved/DB/game.db"));
    std::string read;
    // Reading stops at the first space, so the new file would give "a" here.
    std::ifstream(first.heldFileName()) >> read;
    EXPECT_EQ(read, "rows") << "the name of what the game holds leads to the moved file";
    EXPECT_TRUE(fs::equivalent(first.heldFolderName(), work / "moved"));
}

}  // namespace
}  // namespace glitzway::engine

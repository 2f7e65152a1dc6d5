/*
 * Checks that preferences survive restarts, failed saves, damaged files and a process killed in
 * the middle of a save. A restart is imitated by resetting the engine's statics and configuring
 * the same folder again, so what is read afterwards comes from the file and not from memory. Disk
 * faults share one helper that takes a way to cause the fault and a way to end it. Log lines are
 * gathered across restarts, so a test can look for a report at its end.
 */
#include "engine/storage/preferences.h"

#include <csignal>
#include <functional>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace glitzway::engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Restart is public because a free function below calls it on the fixture.
class PreferencesTest : public testing::Test {
public:
    void SetUp() override { Restart(); }
    void TearDown() override { ResetStatics(); }

    /// As after a crash: nothing is told that the application ends.
    void Restart() { Restart(_folder.path()); }
    void Restart(const fs::path& folder) {
        ResetStatics();
        Application::Configure({.dataFolder = folder});
        Console().SetHandler([this](LogLevel, std::string_view line) { _log += line; });
    }

protected:
    tests::TempFolder _folder;
    // Not emptied by a restart: it holds all lines since the test began.
    std::string _log;
};

TEST_F(PreferencesTest, SavedValuesKeepTheirTypesAcrossARestart) {
    Preferences::SetInt("int", -2147483647);
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("tenth", 0.1f);
    // Covers a slash in a key, and in the value a letter outside ASCII, quotes and a line break
    // followed by a digit.
    Preferences::SetString("sound/Main", "Zoë \"said\"\n7");
    Preferences::SetInt("deleted", 1);
    Preferences::DeleteKey("deleted");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("int"), -2147483647);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3.f);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("sound/Main"), "Zoë \"said\"\n7");
    // The 3 was stored as a float and must come back as one, so asking for an int gives the
    // fallback. The same holds for an int asked for as a string.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetString("int", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    // Only the owner may read or write the file.
    EXPECT_EQ(fs::status(Preferences::file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Preferences::DeleteAll();
    Preferences::Save();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("int"));
}

TEST_F(PreferencesTest, PausingAndQuittingSave) {
    Preferences::SetInt("paused", 1);
    Application::events().pauseChanged(true);
    // Save was not called, so the value can have reached the file only through the event.
    Restart();
    Preferences::SetInt("quit", 1);
    Application::events().quitting();
    Restart();

    EXPECT_TRUE(Preferences::HasKey("paused"));
    EXPECT_TRUE(Preferences::HasKey("quit"));
}

TEST_F(PreferencesTest, RefusesAValueThatWouldSpoilTheFile) {
    // JSON has no way to write NaN, and the byte FF occurs in no valid UTF-8, whether in a value
    // or in a key.
    EXPECT_THROW(Preferences::SetFloat("bad", NAN), PreferencesError);
    EXPECT_THROW(Preferences::SetString("bad", "\xFF"), PreferencesError);
    EXPECT_THROW(Preferences::SetInt("\xFF", 1), PreferencesError);
    EXPECT_FALSE(Preferences::HasKey("bad"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndMadeGoodByTheNext) {
    std::vector<SaveFault> told;
    Static<SaveHealth>().changed += [&](SaveFault fault) { told.push_back(fault); };
    Preferences::SetInt("coins", 5);
    // A folder with something in it now stands where the file belongs, so the new file cannot take
    // its place.
    fs::create_directories(Preferences::file() / "in the way");
    EXPECT_FALSE(Preferences::Save());
    // Quitting saves again and fails again, yet the list below holds the fault once: listeners
    // hear of changes, not of each failure.
    Application::events().quitting();
    EXPECT_THAT(_log, HasSubstr("Cannot save the preferences"));
    // The half-way file must not be left behind by a failed save.
    EXPECT_FALSE(fs::exists(Preferences::file().concat(".new")));

    fs::remove_all(Preferences::file());
    EXPECT_TRUE(Preferences::Save());
    EXPECT_THAT(told, testing::ElementsAre(SaveFault::ReadOnly, SaveFault::None));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

/// A folder for the preferences, what spoils it after a first save, what mends it, and the fault the player hears of.
struct Spoiled {
    std::function<void()> spoil, mend;
    SaveFault fault;
};

/// While the folder is spoiled, the changes stay in memory and the file as it was; once mended, they reach it.
void ExpectTheChangesKeptUntilTheyCanBeWritten(PreferencesTest& test, const fs::path& folder, const Spoiled& spoiled) {
    test.Restart(folder);
    Preferences::SetInt("launches", 1);
    // On failure this leaves only the helper; the calling test goes on.
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("launches", 2);
    // Makes the next file much longer than the first, so that it cannot fit into the room the old
    // one takes.
    Preferences::SetString("ratingAsked", std::string(4000, 'y'));
    spoiled.spoil();

    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Static<SaveHealth>().fault(), spoiled.fault);
    EXPECT_EQ(Preferences::GetInt("launches"), 2);
    // The long value was set after the first save, so finding its key here would mean the old file
    // had been touched.
    EXPECT_EQ(ReadFile(Preferences::file()).value_or("").find("ratingAsked"), std::string::npos);
    spoiled.mend();
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Static<SaveHealth>().fault(), SaveFault::None);
    EXPECT_TRUE(fs::directory_entry(Preferences::file()).exists());
    EXPECT_FALSE(fs::exists(Preferences::file().concat(".new")));

    // Reading again from the disk shows that the save wrote the changes and did not merely report
    // success.
    test.Restart(folder);
    EXPECT_EQ(Preferences::GetInt("launches"), 2);
    EXPECT_EQ(Preferences::GetString("ratingAsked").size(), 4000u);
}

TEST_F(PreferencesTest, ADiskThatIsFullOrReadOnlyKeepsTheChangesUntilItCanBeWritten) {
    for (const bool readOnly : {false, true}) {
        // A new disk for each fault, so that the first leaves no trace on the second.
        tests::SmallDisk disk(1 << 20);
        GLITZWAY_NEED_SMALL_DISK(disk);
        ExpectTheChangesKeptUntilTheyCanBeWritten(
            *this, disk.path(),
            readOnly ? Spoiled{[&] { disk.SetReadOnly(true); }, [&] { disk.SetReadOnly(false); }, SaveFault::ReadOnly}
                     : Spoiled{[&] { disk.Fill(); }, [&] { disk.Free(); }, SaveFault::DiskFull});
    }
}

/// The same faults as a user meets them without any privilege: a file that may not grow, a folder that may not change.
TEST_F(PreferencesTest, AFileThatCannotGrowKeepsTheChangesUntilItCanBeWritten) {
    // The fault lasts as long as the object does: filling the optional begins it, and emptying it,
    // or leaving the test, ends it.
    std::optional<tests::NoRoomToGrow> noRoom;
    ExpectTheChangesKeptUntilTheyCanBeWritten(
        *this, _folder.path(), {[&] { noRoom.emplace(); }, [&] { noRoom.reset(); }, SaveFault::DiskFull});
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenKeepsTheChangesUntilItCanBeWritten) {
    // Where the system cannot bring about this fault, the test is skipped with the reason.
    if (!tests::UnwritableFolder::refused().empty()) GTEST_SKIP() << tests::UnwritableFolder::refused();
    std::optional<tests::UnwritableFolder> locked;
    ExpectTheChangesKeptUntilTheyCanBeWritten(
        *this, _folder.path(),
        {[&] { locked.emplace(Preferences::file().parent_path()); }, [&] { locked.reset(); }, SaveFault::ReadOnly});
}

TEST_F(PreferencesTest, AValueOfAnotherTypeCostsItsKeyAlone) {
    WriteFileAtomically(Preferences::file(),
                        R"({"TimesLaunched": 7, "neverShowRateUs": true, "soundMute/Main": [1], "big": 5000000000,)"
                        R"( "nothing": null, "presentDay": "12", "tenth": 0.5})");
    // The file was written behind the back of the preferences, so they have to read it afresh.
    Restart();

    EXPECT_EQ(Preferences::GetInt("TimesLaunched"), 7);
    EXPECT_EQ(Preferences::GetString("presentDay"), "12");
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.5f);
    // A truth value, a list, a number above 2147483647 and null: none is an int, a float or a
    // string, so each key is dropped and named in the log.
    for (const char* lost : {"neverShowRateUs", "soundMute/Main", "big", "nothing"}) {
        EXPECT_FALSE(Preferences::HasKey(lost)) << lost;
        EXPECT_THAT(_log, HasSubstr(fmt::format("The preference {} holds", lost)));
    }
    EXPECT_TRUE(fs::directory_entry(Preferences::file()).exists());
    // The file as a whole is sound, so it is not set aside.
    EXPECT_FALSE(fs::exists(Preferences::file().concat(".corrupt")));
}

TEST_F(PreferencesTest, EachCorruptFileIsLoggedAndKeptAside) {
    // A text cut short, a list in place of an object, an object a little over 1 MiB long, and
    // lists nested 50,000 deep. The last two are valid JSON and are refused all the same. The
    // number in the suffix grows, so an earlier copy is not overwritten.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"coins": 5, "na)", ".corrupt"},
        {R"([{"coins": 5}])", ".corrupt-2"},
        {R"({"coins": 5, "padding": ")" + std::string(1 << 20, ' ') + R"("})", ".corrupt-3"},
        {R"({"coins": 5, "a": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}", ".corrupt-4"}};
    for (const auto& [bytes, suffix] : cases) {
        WriteFileAtomically(Preferences::file(), bytes);
        Restart();
        EXPECT_FALSE(Preferences::HasKey("coins"));
        Preferences::SetInt("fresh", 1);
        // Saving writes a new file under the usual name and must leave the copy as it is, byte for
        // byte.
        Preferences::Save();

        EXPECT_EQ(ReadFile(Preferences::file().concat(suffix)), bytes);
        EXPECT_THAT(_log, HasSubstr("preferences.json" + suffix));
    }
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesTheOldValuesOrTheNew) {
    // The letter follows from the round, so a padding that does not match its round gives away a
    // mix of two saves. Round 1 gives b, round 26 gives a.
    const auto padding = [](int round) { return std::string(20000, static_cast<char>('a' + round % 26)); };
    const auto saveNextRound = [&] {
        const int round = Preferences::GetInt("round") + 1;
        Preferences::SetString("padding", padding(round));
        Preferences::SetInt("round", round);
        Preferences::Save();
    };
    saveNextRound();

    for (int attempt = 0; attempt < 40; ++attempt) {
        const int before = Preferences::GetInt("round");
        int hasSaved[2];
        ASSERT_EQ(pipe(hasSaved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The first round is saved before the pipe is closed, and the loop has no end, so the
            // child never runs the rest of the test.
            for (saveNextRound(), close(hasSaved[1]);;) saveNextRound();
        }
        char nothing;
        // With the parent's own end closed, the read returns 0 as soon as the child closes its
        // end, which is after its first save.
        close(hasSaved[1]);
        EXPECT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        // From 0 to 9.75 milliseconds over the 40 attempts, so that the kill strikes at different
        // points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 250));
        kill(child, SIGKILL);
        // Waits until the child is really gone, since it could otherwise still write while the
        // file is read.
        waitpid(child, nullptr, 0);

        Restart();
        // The child saved at least once before it was killed, so the round must have grown.
        ASSERT_GT(Preferences::GetInt("round"), before);
        // Compared inside ASSERT_TRUE, so a failure does not print two texts of 20,000 characters.
        ASSERT_TRUE(Preferences::GetString("padding") == padding(Preferences::GetInt("round")));
    }
    // Not one kill may leave a file that has to be reported.
    EXPECT_EQ(_log, "");
}

}  // namespace
}  // namespace glitzway::engine

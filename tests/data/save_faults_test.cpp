#include <gmock/gmock.h>

#include "data/database/unit_of_work.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "support/database_test.h"
#include "support/small_disk.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using engine::SaveFault;

constexpr std::size_t kSmallDisk = 2 << 20;

/// The data folder on a small disk of its own, which a test can fill or make read-only.
class SmallDisk : public tests::DatabaseTest {
protected:
    SmallDisk() : _disk(kSmallDisk, dataFolder.path()) {
        if (_disk.missing().empty()) Restart();
    }
    ~SmallDisk() override {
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
        return {{"full", [this] { Fill(); }, [this] { Free(); }, SaveFault::DiskFull},
                {"read-only", [this] { SetReadOnly(true); }, [this] { SetReadOnly(false); }, SaveFault::ReadOnly}};
    }

    static SaveFault Health() { return engine::Static<engine::SaveHealth>().fault(); }
    std::vector<std::string> LeftInTheFolder() const {
        std::vector<std::string> names;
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
        fs::remove_all(liveFile().parent_path());
        each.spoil();
        SaveFault thrown = SaveFault::None;
        try {
            Boot();
        } catch (const engine::SaveError& failure) {
            thrown = failure.fault;
        }
        EXPECT_EQ(thrown, each.fault) << each.label;
        EXPECT_EQ(Health(), each.fault) << each.label;
        EXPECT_THAT(LeftInTheFolder(), testing::IsEmpty()) << each.label;

        each.mend();
        Boot();
        EXPECT_TRUE(database->UpdateState("currencyState", "{}")) << each.label;
        EXPECT_EQ(Health(), SaveFault::None) << each.label;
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
            UnitOfWork work(*database);
            database->UpdateState("currencyState", "{}");
            database->UpdateState("playerState", big);
            EXPECT_FALSE(work.Commit()) << each.label;
        }
        EXPECT_EQ(Health(), each.fault) << each.label;

        each.mend();
        EXPECT_TRUE(database->UpdateState("playerState", big)) << each.label;
        EXPECT_EQ(Health(), SaveFault::None) << each.label;
        EXPECT_TRUE(database->UpdateState("playerState", "{}")) << each.label;
    }
}

TEST_F(SmallDisk, AFolderInPlaceOfTheSaveIsAFileThatCannotBeWritten) {
    fs::create_directories(liveFile());
    Boot();
    EXPECT_FALSE(database->UpdateState("currencyState", "{}"));
    EXPECT_EQ(Health(), SaveFault::ReadOnly);
}

}  // namespace

}  // namespace glitzway::data

#include <fstream>

#include <gmock/gmock.h>
#include <sys/mount.h>

#include "data/database/unit_of_work.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

namespace fs = std::filesystem;
using engine::SaveFault;

constexpr const char* kSmallDisk = "size=2m";

/// The data folder on a small disk of its own, which a test can fill or make read-only. Needs root, as CI has.
class SmallDisk : public tests::DatabaseTest {
protected:
    SmallDisk() {
        _mounted = mount("tmpfs", dataFolder.path().c_str(), "tmpfs", 0, kSmallDisk) == 0;
        if (_mounted) Restart();
    }
    ~SmallDisk() override {
        database.reset();
        runningEngine.reset();
        if (_mounted) umount2(dataFolder.path().c_str(), MNT_DETACH);
    }

    void SetUp() override {
        if (!_mounted) GTEST_SKIP() << "mounting a small disk needs root";
    }

    void Fill() {
        std::ofstream ballast(Ballast(), std::ios::binary);
        const std::string block(4096, 'x');
        while (ballast.write(block.data(), block.size())) {
        }
    }
    void Free() { fs::remove(Ballast()); }
    void SetReadOnly(bool readOnly) {
        ASSERT_EQ(
            mount(nullptr, dataFolder.path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), kSmallDisk), 0);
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
    fs::path Ballast() const { return dataFolder.path() / "ballast"; }

    bool _mounted = false;
};

TEST_F(SmallDisk, AFirstLaunchThatCannotInstallLeavesNothingAndNamesTheFault) {
    struct Case {
        std::string_view label;
        std::function<void()> spoil, mend;
        SaveFault fault;
    };
    for (const Case& each :
         {Case{"full", [&] { Fill(); }, [&] { Free(); }, SaveFault::DiskFull},
          Case{"read-only", [&] { SetReadOnly(true); }, [&] { SetReadOnly(false); }, SaveFault::ReadOnly}}) {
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
    struct Case {
        std::string_view label;
        std::function<void()> spoil, mend;
        SaveFault fault;
    };
    for (const Case& each :
         {Case{"full", [&] { Fill(); }, [&] { Free(); }, SaveFault::DiskFull},
          Case{"read-only", [&] { SetReadOnly(true); }, [&] { SetReadOnly(false); }, SaveFault::ReadOnly}}) {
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

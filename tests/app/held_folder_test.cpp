/*
 * Checks that the test store leaves its account file alone while another game holds the data
 * folder, though purchases still go through. A first purchase, with the folder free, writes the
 * file to compare with; then a forked process takes the folder, this process opens it and finds it
 * held, and a second purchase must reach the listener without changing the file.
 */
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/data_folder.h"
#include "app/game_types.h"
#include "engine/base/files.h"
#include "engine/base/statics.h"
#include "engine/purchasing/purchasing.h"
#include "engine/scene/game_object.h"
#include "engine/storage/save_lock.h"
#include "standin/store/store_sheet.h"
#include "standin/store/test_store.h"
#include "support/engine_test.h"

namespace glitzway::tests {
namespace {

/// Another game on the same data folder: a process that opens it as a game starts, and holds it until it is killed.
class OtherGame {
public:
    // Returns only once the child holds the folder. The child sends one byte through the pipe
    // after OpenDataFolder has returned, and the parent waits for it, so the test can't open the
    // folder first.
    OtherGame() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        _id = fork();
        if (_id == 0) {
            close(ready[0]);
            app::OpenDataFolder();
            const char held = 1;
            if (write(ready[1], &held, 1) != 1) _exit(1);
            pause();
            // Ends the child without running the exit handlers and static destructors that it
            // copied from the test process.
            _exit(0);
        }
        // With the parent's writing end closed, a child that dies early, or a fork that fails,
        // makes the read return 0 at once instead of waiting for ever.
        close(ready[1]);
        char held = 0;
        const bool told = read(ready[0], &held, 1) == 1;
        close(ready[0]);
        if (_id < 0 || !told) throw std::runtime_error("the other game did not take the folder");
    }
    ~OtherGame() {
        kill(_id, SIGKILL);
        // Waits until the killed process is really gone, so that it no longer holds the folder
        // when the destructor returns.
        waitpid(_id, nullptr, 0);
    }

private:
    pid_t _id = 0;
};

/// Takes every purchase at once.
class Buyer : public engine::Object, public engine::IStoreListener {
public:
    void OnInitialized(engine::Ref<engine::IStoreController>) override {}
    void OnInitializeFailed(engine::InitializationFailureReason) override {}
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product&) override {
        ++bought;
        return engine::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const engine::Product&, engine::PurchaseFailureReason) override {}

    int bought = 0;
};

class HeldFolder : public EngineTest {
protected:
    HeldFolder() { app::RegisterGameTypes(engine::Types()); }
};

TEST_F(HeldFolder, TheTestStoreKeepsItsAccountOutOfAFolderThatAnotherGameHolds) {
    Buyer buyer;
    standin::TestStore& store = engine::Static<standin::TestStore>();
    store.Initialize(&buyer, {{.id = "coins.1", .storeSpecificId = "coins.1", .storeName = "TestStore"}});
    const auto buy = [&] {
        store.InitiatePurchase("coins.1");
        // One frame brings up the store's sheet, which has to exist before a button on it can be
        // chosen; the 30 after the choice let the purchase come through.
        Step();
        engine::FindObjectOfType<standin::StoreSheet>()->Choose("buy");
        Step(30);
    };
    const std::filesystem::path account = dataFolder.path() / "test_store.json";
    buy();
    ASSERT_EQ(buyer.bought, 1);
    const std::optional<std::string> before = engine::ReadFile(account);
    ASSERT_TRUE(before) << "a folder that no game holds keeps the account";

    OtherGame other;
    // Must follow the other game's start: whichever process opens the folder first holds it.
    app::OpenDataFolder();
    ASSERT_TRUE(engine::Static<engine::SaveLock>().heldElsewhere());
    buy();
    EXPECT_EQ(buyer.bought, 2);
    EXPECT_EQ(engine::ReadFile(account), before) << "the account was written in a folder that another game holds";
}

}  // namespace
}  // namespace glitzway::tests

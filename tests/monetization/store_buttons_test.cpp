/*
 * Tests the store's buttons and shops through the screen, by tapping and reading texts. The
 * constructor brings the game to the map, Show puts a single button from the store's templates on
 * the screen, and Buy goes through the test store's dialog. Most tests then check TakesTaps, the
 * texts on screen or the player's data. The platform is Android unless set otherwise, which is why
 * several tests have to turn off `hideOnAndroid` to see a restore button.
 */
#include <nlohmann/json.hpp>

#include "app/contexts/wiring_root.h"
#include "data/economy/inventory_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/widgets/button.h"
#include "monetization/monetization_test.h"
#include "monetization/store/purchase_commands.h"
#include "monetization/store/restore_commands.h"
#include "server/reachability/network_check.h"

namespace glitzway::monetization {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class StoreButtons : public MonetizationTest {
protected:
    StoreButtons() { Start(); }

    /// A button of the store's templates, on a canvas of its own, with its fields changed by `json`.
    engine::Ref<engine::GameObject> Show(std::string_view name, std::string_view kind, std::string_view json) {
        engine::Json button = engine::ParseJson(
            engine::Resources::ReadPackageFile("templates", fmt::format("Store/{}", kind), ".json").value());
        // The patch merges into nested objects, so a test names just the fields it changes and the
        // template's others stay. Arrays, such as a position, are replaced whole.
        button.merge_patch(engine::ParseJson(json));
        const engine::Json canvas = {{"Canvas", {{"order", 50}}}, {"children", {{name, button}}}};
        // The template is stored under the button's own name, which is also the name that the tap
        // commands use.
        engine::Resources::AddTemplate(name, {{"name", "Holder"}, {"children", {{"Canvas", canvas}}}});
        const engine::Ref<engine::GameObject> holder = engine::Instantiate(engine::Resources::LoadTemplate(name));
        Play("step 2");
        // Returns the button and not its holder, so that a test can see when the button itself is
        // hidden.
        return engine::Ref(holder->transform().Find(fmt::format("Canvas/{}", name))->gameObject());
    }

    // A hidden button and a visible but disabled one both count as taking no taps.
    static bool TakesTaps(const engine::Ref<engine::GameObject>& button) {
        return button->activeInHierarchy() && button->GetComponent<engine::Button>()->interactable();
    }

    // Waits for the store's dialog before tapping its Buy button, because the dialog does not open
    // in the same step. The 60 steps after that leave time for the purchase to be granted and the
    // dialog to go.
    void Buy(std::string_view button) {
        Play(fmt::format("tap {}\nwait-text Test store: no money is charged\ntap Buy\nstep 60", button));
    }
};

TEST_F(StoreButtons, APackCanBeBoughtAgainAndAgainWhileTheAdvertsItemIsDoneOnceOwned) {
    const auto pack = Show("Pack", "BuyItemButton", R"({"BuyItemButtonView": {"itemID": "coins.1"}})");
    EXPECT_THAT(Play("texts"), HasSubstr("$0.99"));
    for (int round = 1; round <= 2; ++round) {
        Buy("Pack");
        // Each purchase of this pack adds 7500 coins, so the second round expects 15000. A
        // purchase granted twice or not at all would show here.
        EXPECT_EQ(Balance("SOFT"), 7500 * round);
        EXPECT_TRUE(TakesTaps(pack));
    }

    // No item is named, so the button sells the one from its template, which turns the adverts
    // off.
    const auto noAds = Show("NoAds", "BuyItemButton", R"({"BuyItemButtonView": {"hideOnPurchase": true}})");
    ASSERT_TRUE(TakesTaps(noAds));
    Buy("NoAds");
    EXPECT_FALSE(Fetch<data::SettingsStateModel>()->ShowingAds());
    EXPECT_FALSE(noAds->activeInHierarchy());
}

TEST_F(StoreButtons, TheAdvertsItemTakesNoTapsOnceAdvertsAreOffWhateverTheStoreSays) {
    // Nothing is bought here: the setting alone has to be enough to disable the button.
    Fetch<data::SettingsStateModel>()->SetNoAds(true);
    EXPECT_FALSE(TakesTaps(Show("NoAds", "BuyItemButton", "{}")));
}

TEST_F(StoreButtons, OfflineNeitherButtonReachesTheStore) {
    const auto noAds = Show("NoAds", "BuyItemButton", "{}");
    // The position moves this button away from the other, so that a tap reaches the one it names.
    Show("Restore", "RestoreButton", R"({"RestoreButtonView": {"hideOnAndroid": false}, "Rect": {"at": [0, -300]}})");
    Fetch<server::NetworkCheck>()->SetFakeNoConnection(true);
    for (const char* button : {"NoAds", "Restore"}) {
        const std::string seen = Play(fmt::format("tap {}\nstep 30\ntexts", button));
        EXPECT_THAT(seen, HasSubstr("No internet Connection")) << button;
        EXPECT_THAT(seen, Not(HasSubstr("Test store"))) << button;
        // Closes the message so that it does not cover the next button.
        Play("tap OK\nstep 60");
    }
    EXPECT_TRUE(TakesTaps(noAds));
}

TEST_F(StoreButtons, TheRestoreButtonHidesOnAndroidAndRestsOnceARestoreHasEnded) {
    EXPECT_FALSE(Show("Hidden", "RestoreButton", "{}")->activeInHierarchy());
    const auto restore = Show("Restore", "RestoreButton", R"({"RestoreButtonView": {"hideOnAndroid": false}})");
    EXPECT_TRUE(TakesTaps(restore));
    // A restore that failed leaves the button usable for another try, while a successful one puts
    // it to rest.
    Fetch<PurchasesRestoredSignal>()->Dispatch(false);
    EXPECT_TRUE(TakesTaps(restore));
    Fetch<PurchasesRestoredSignal>()->Dispatch(true);
    EXPECT_FALSE(TakesTaps(restore));

    // The saved mark must also work for a button created after the restore, which did not hear the
    // signal.
    engine::Preferences::SetInt(kRestoredPurchasesKey, 1);
    EXPECT_FALSE(TakesTaps(Show("Later", "RestoreButton", R"({"RestoreButtonView": {"hideOnAndroid": false}})")));
}

TEST_F(StoreButtons, TheSampleShopButtonOpensAShopWithTheStoresButtons) {
    // Builds the button from bare components instead of a store template. The list under "onClick"
    // names the method that a tap calls.
    const engine::Json button = {{"Rect", engine::Json::object()},
                                 {"Image", engine::Json::object()},
                                 {"Button", {{"onClick", {"OnClick"}}}},
                                 {"ExampleShopButtonView", engine::Json::object()}};
    engine::Resources::AddTemplate(
        "Sample", {{"name", "Holder"},
                   {"children", {{"Canvas", {{"Canvas", {{"order", 50}}}, {"children", {{"Sample", button}}}}}}}});
    engine::Instantiate(engine::Resources::LoadTemplate("Sample"));
    const std::string seen = Play("step 2\ntap Sample\nwait-text Play on without adverts.\nstep 30\ntexts");
    EXPECT_THAT(seen, HasSubstr("$2.99"));
    EXPECT_THAT(seen, HasSubstr("Restore purchases"));
}

TEST_F(StoreButtons, TheShopModalSellsTheLastingOffersAndCloses) {
    OpenShopCommand command;
    // The command is created by hand and not by a signal, so its dependencies have to be injected
    // before Execute can use them.
    app::WiringRoot::Find()->mainContext()->injectionBinder().Inject(command);
    command.Execute();
    const std::string seen = Play("wait-text Every coin counts twice\nstep 30\ntexts");
    EXPECT_THAT(seen, HasSubstr("$2.99"));
    EXPECT_THAT(seen, HasSubstr("$4.99"));
    // Android restores by itself.
    EXPECT_THAT(seen, Not(HasSubstr("Restore purchases")));

    // The path picks the shop's own button for this offer; the Buy tapped afterwards is the one in
    // the test store's dialog.
    Buy("Doubler/Buy");
    EXPECT_EQ(Fetch<data::InventoryStateModel>()->GetQuantity("double.coins"), 1);
    Play("tap Close\nstep 60");
    EXPECT_THAT(Play("texts"), Not(HasSubstr("Every coin counts twice")));
}

}  // namespace
}  // namespace glitzway::monetization

/*
 * Tests purchases from the request to the saved result, for the game's own currency and for real
 * money. Store passes requests to the store manager and collects the result codes as the purchases
 * end. Real-money purchases stay open until a test answers the dialog through Play, and some tests
 * bypass the dialog by delivering a purchase straight through OvraEventSystem. Several tests
 * restart the game to prove that the grants were saved and not just held in memory.
 */
#include <csignal>

#include <sys/resource.h>

#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/storage/preferences.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/monetization_test.h"
#include "monetization/store/restore_commands.h"
#include "monetization/store/store_manager.h"

namespace glitzway::monetization {
namespace {

using data::GameElementData;
using data::ItemConfigData;
using data::ItemGroupConfigData;
using data::ItemType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using enum BuyItemResultCode;

data::GameElements Tokens(int amount) {
    return {GameElementData::CreateCurrency("tokens", amount)};
}

class Store : public MonetizationTest {
protected:
    void Buy(const std::string& itemId, CurrencyType type = CurrencyType::AutoDetect) {
        Note(Fetch<IStoreManager>()->BuyItem(itemId, type));
    }
    void BuyGroup(const std::string& groupId) { Note(Fetch<IStoreManager>()->BuyItemGroup(groupId)); }
    // Adds the result once the purchase ends, so `results` is in order of completion and not of
    // request. The list belongs to the fixture and goes on through a restart of the game.
    void Note(const StoreManager::Purchase& purchase) {
        purchase.Then([this](const BuyItemResult& result) { results.push_back(result.resultCode); });
    }

    static void GiveTokens(int amount) { Fetch<data::CurrencyStateModel>()->IncreaseCurrency(Tokens(amount)); }
    static int Owned(std::string_view itemId) { return Fetch<data::InventoryStateModel>()->GetQuantity(itemId); }

    std::vector<BuyItemResultCode> results;
};

TEST_F(Store, TakesThePriceAndGrantsTheItemOnlyWhenEverythingIsInOrder) {
    Start();
    // With 99 tokens the hat is refused although its alternative price is 1, so the alternative
    // does not step in when the main price is too high.
    AddRow(ItemConfigData{.id = "hat", .quantity = 2, .costs = Tokens(100), .alternativeCosts = Tokens(1)});
    AddRow(ItemConfigData{.id = "cane", .alternativeCosts = Tokens(9)});
    AddRow(ItemConfigData{.id = "locked", .costs = Tokens(1), .restrictions = {GameElementData::CreateItem("hat", 1)}});
    AddRow(ItemConfigData{.id = "priceless"});
    GiveTokens(99);

    for (const char* id : {"hat", "locked", "priceless", "unknown"}) Buy(id);
    // The cane has just an alternative price, so asking for hard currency is an error. The
    // automatic choice further down does accept that price.
    Buy("cane", CurrencyType::HardCurrency);
    EXPECT_THAT(results, ElementsAre(InsufficientCurrency, RestrictionsNotMet, Error, Error, Error));
    EXPECT_EQ(Balance("tokens"), 99);
    EXPECT_EQ(Owned("hat") + Owned("locked") + Owned("cane"), 0);

    results.clear();
    // 99 + 11 = 110 tokens cover 100 for the hat, 1 for the locked item and 9 for the cane. The
    // hat has to come first, since owning it is the restriction on the locked item.
    GiveTokens(11);
    for (const char* id : {"hat", "locked", "cane"}) Buy(id);
    EXPECT_THAT(results, ElementsAre(Success, Success, Success));
    Restart();
    EXPECT_EQ(Balance("tokens"), 0);
    EXPECT_EQ(Owned("hat"), 2);
}

TEST_F(Store, GrantsEachItemOfAPackOnceAndKeepsOneLevelOfAnUpgradeInUse) {
    Start();
    for (const char* id : {"a", "b", "single", "level1", "level2"})
        AddRow(ItemConfigData{.id = id, .costs = Tokens(10)});
    // An item of this type carries the price of a pack. The pack costs these 15 tokens and not the
    // 10 each that its items cost alone.
    AddRow(ItemConfigData{.id = "price", .itemType = ItemType::PackCost, .costs = Tokens(15)});
    AddRow(ItemGroupConfigData{.id = "pack", .items = {"price", "a", "b"}});
    AddRow(ItemGroupConfigData{.id = "unpriced", .items = {"a", "b"}});
    AddRow(ItemGroupConfigData{.id = "lone", .items = {"single"}});
    AddRow(
        ItemGroupConfigData{.id = "chain", .type = data::ItemGroupConfigType::Upgrades, .items = {"level1", "level2"}});

    for (const char* id : {"pack", "chain"}) BuyGroup(id);
    GiveTokens(100);
    // The group of two items without a price item is an error, while a group of one item sells at
    // that item's own price. Each purchase of the chain buys the next level, and a third has none
    // left to buy.
    for (const char* id : {"pack", "unpriced", "lone", "chain", "chain", "chain"}) BuyGroup(id);
    EXPECT_THAT(results, ElementsAre(InsufficientCurrency, InsufficientCurrency, Success, Error, Success, Success,
                                     Success, Error));

    Restart();
    // 15 for the pack, 10 for the single item and 20 for two levels leave 55. Each item is there
    // once, and of the two levels just the later one is in use.
    EXPECT_EQ(Balance("tokens"), 100 - 15 - 10 - 20);
    for (const char* id : {"a", "b", "single", "level1", "level2"}) EXPECT_EQ(Owned(id), 1) << id;
    EXPECT_FALSE(Fetch<data::InventoryStateModel>()->ItemInUse("level1"));
    EXPECT_TRUE(Fetch<data::InventoryStateModel>()->ItemInUse("level2"));
}

TEST_F(Store, GrantsARealMoneyPurchaseOnceAndNothingForACancelledDeclinedOrFailedOne) {
    Start();
    const int edgars = Balance("HARD");
    // Three ways for a payment to end without success: closing the dialog, a declined payment and
    // a failed one. Each has to finish the purchase, or the next request would be refused as in
    // the second half of this test.
    Buy("edgars.1");
    Play("step 30\nkey Escape\nstep 5");
    Buy("edgars.1");
    Play("step 30\ntap Decline\nwait-text Payment declined\ntap OK\nstep 5");
    Buy("edgars.1");
    Play("step 30\ntap Fail\nwait-text Payment failed\nkey Escape\nstep 5");
    // The exchange empties the list as it is checked, so the next check sees new results alone.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(InAppPurchaseFailed, InAppPurchaseFailed, InAppPurchaseFailed));
    EXPECT_EQ(Balance("HARD"), edgars);
    EXPECT_THAT(Log(), Not(HasSubstr("purchase of edgars.1")));

    Buy("edgars.1");
    // Asked for while the first purchase is still open, so it is refused at once. That is why
    // Error comes before Success in the list.
    Buy("NoAds");
    Play("step 30\ntap Buy\nstep 5");
    EXPECT_THAT(results, ElementsAre(Error, Success));
    EXPECT_THAT(Log(), HasSubstr("purchase of edgars.1 for 0.99 USD"));
    EXPECT_TRUE(Fetch<data::SettingsStateModel>()->ShowingAds());

    Buy("NoAds");
    Play("step 30\ntap Buy\nstep 5");
    Restart();
    EXPECT_EQ(Balance("HARD"), edgars + Fetch<data::ItemConfigModel>()->GetQuantity("edgars.1"));
    EXPECT_EQ(Owned("NoAds"), 1);
    EXPECT_FALSE(Fetch<data::SettingsStateModel>()->ShowingAds());
}

TEST_F(Store, GrantsEachTransactionOnceHoweverOftenTheStoreDeliversIt) {
    Start();
    const int edgars = Balance("HARD");
    const int pack = Fetch<data::ItemConfigModel>()->GetQuantity("edgars.1");
    const auto deliver = [](const char* transaction) {
        OvraEventSystem::Instance()->NotifyOnBillingPurchased({{.id = "edgars.1", .transactionId = transaction}});
    };
    // The same transaction delivered twice counts once, while another transaction for the same
    // product is a purchase of its own, which makes two packs.
    for (const char* transaction : {"T-1", "T-1", "T-2"}) deliver(transaction);
    EXPECT_EQ(Balance("HARD"), edgars + 2 * pack);
    Restart();
    // After the restart the deliveries come in the other order, so remembering just the last
    // transaction would not be enough.
    deliver("T-2");
    deliver("T-1");
    EXPECT_EQ(Balance("HARD"), edgars + 2 * pack) << "the record of the grants is saved with them";
}

TEST_F(Store, AGrantThatTheDiskRefusesIsHeldOnceAndStaysWithTheStoreToBeDeliveredAgain) {
    Start();
    const int edgars = Balance("HARD");
    const int pack = Fetch<data::ItemConfigModel>()->GetQuantity("edgars.1");
    const auto deliver = [] {
        OvraEventSystem::Instance()->NotifyOnBillingPurchased({{.id = "edgars.1", .transactionId = "T-9"}});
    };
    // Limits the size of files that this process may write, so that saving fails as it would on a
    // disk that refuses it. The signal sent on passing the limit ends a process by default, so it
    // is ignored first and its handler put back last.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit alone. The hard limit stays as it was, since an ordinary process could
    // not raise it again.
    const rlimit tiny{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    deliver();
    // The second delivery arrives while nothing can be saved, so the repeat has to be recognised
    // from memory.
    deliver();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_EQ(Balance("HARD"), edgars + pack) << "the player has it, once";
    deliver();
    EXPECT_EQ(Balance("HARD"), edgars + pack) << "delivered again once the disk takes it";

    // Whether the grant reached the disk before the game ended or not, the store's next delivery leaves it at one.
    Restart();
    deliver();
    EXPECT_EQ(Balance("HARD"), edgars + pack);
}

TEST_F(Store, SettlesAPackOnlyWithItsOwnProductsResult) {
    Start();
    AddRow(ItemConfigData{.id = "hat"});
    // Gives the game a product that the store does not sell, so its purchase fails without a
    // dialog.
    AddRow(data::IAPConfigData{.id = "unsold", .iapData = {{.iapId = "unsold"}}});
    for (std::string product : {"unsold", "coins.1"}) {
        AddRow(ItemConfigData{.id = product, .iapConfigId = product, .itemType = ItemType::PackCost});
        AddRow(ItemGroupConfigData{.id = product, .items = {product, "hat"}});
    }
    BuyGroup("unsold");
    EXPECT_THAT(results, ElementsAre(InAppPurchaseFailed));

    BuyGroup("coins.1");
    // Another product arrives while the pack waits for its answer. It is granted by itself, but
    // must not be taken for the pack's payment, so the hat is not handed out yet.
    OvraEventSystem::Instance()->NotifyOnBillingPurchased({{.id = "double.coins"}});
    EXPECT_EQ(Owned("double.coins"), 1);
    EXPECT_EQ(Owned("hat"), 0);
    Play("step 30\ntap Buy\nstep 5");
    EXPECT_THAT(results, ElementsAre(InAppPurchaseFailed, Success));
    EXPECT_EQ(Owned("hat"), 1);
}

TEST_F(Store, ReportsAPaidProductThatTheGameNoLongerKnowsAsFailed) {
    Start();
    Buy("coins.1");
    // Replaces the item's row while the dialog is open. The new row no longer links the item to a
    // store product, so the payment finds nothing to grant and is reported as failed.
    AddRow(ItemConfigData{.id = "coins.1"});
    Play("step 30\ntap Buy\nstep 5");
    EXPECT_THAT(results, ElementsAre(InAppPurchaseFailed));
}

TEST_F(Store, ShowsTheWaitingPopupInTheEditorUntilThePurchaseEnds) {
    // The platform has to be chosen before Start, when the game is set up with it.
    options.engine.platform = engine::Platform::Editor;
    Start();
    Buy("coins.1");
    EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Contacting the store"));
    EXPECT_THAT(Play("tap Buy\nstep 60\ntexts"), Not(HasSubstr("Contacting the store")));
    EXPECT_THAT(results, ElementsAre(Success));
}

TEST_F(Store, OnIosRestoresWhatWasBoughtOnRequestWithoutReportingItAsSoldAgain) {
    options.engine.platform = engine::Platform::IOS;
    Start();
    Buy("NoAds");
    EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Contacting the store"));
    EXPECT_EQ(engine::Preferences::GetInt(kRestoredPurchasesKey), 0);
    Play("tap Buy\nstep 5");
    EXPECT_THAT(results, ElementsAre(Success));

    // Restores twice to show that a repeat changes nothing: the item is still owned once, and no
    // second sale is reported.
    Fetch<RequestRestoreSignal>()->Dispatch();
    Fetch<RequestRestoreSignal>()->Dispatch();
    Play("step 5");
    EXPECT_EQ(engine::Preferences::GetInt(kRestoredPurchasesKey), 1);
    EXPECT_FALSE(Fetch<data::SettingsStateModel>()->ShowingAds());
    EXPECT_THAT(Log(), HasSubstr("RequestRestoreCommand.OnPurchasesRestored"));
    // One copy of the log is kept, because the positions found below are valid for that text
    // alone.
    const std::string log = Log();
    const std::string_view again = "is granted already";
    int restored = 0;
    for (auto at = log.find(again); at != log.npos; at = log.find(again, at + 1)) ++restored;
    EXPECT_EQ(restored, 2) << "one for each restore, which grants nothing a second time";
    EXPECT_EQ(Owned("NoAds"), 1);
}

TEST_F(Store, OnIosEveryEndOfAPurchaseClosesItsWaitingPopup) {
    options.engine.platform = engine::Platform::IOS;
    Start();
    const int edgars = Balance("HARD");
    // Covers cancelling, a declined payment and a completed one. A popup left open by one of them
    // would still show in the texts that follow.
    for (const char* answer : {"tap Cancel", "tap Decline\nwait-text Payment declined\ntap OK", "tap Buy"}) {
        Buy("edgars.1");
        EXPECT_THAT(Play("step 30\ntexts"), HasSubstr("Contacting the store")) << answer;
        EXPECT_THAT(Play(fmt::format("{}\nstep 60\ntexts", answer)), Not(HasSubstr("Contacting the store"))) << answer;
    }
    EXPECT_THAT(results, ElementsAre(InAppPurchaseFailed, InAppPurchaseFailed, Success));
    // Of the three purchases one succeeded, so exactly one pack is expected after the restart.
    Restart();
    EXPECT_EQ(Balance("HARD"), edgars + Fetch<data::ItemConfigModel>()->GetQuantity("edgars.1"));
}

TEST_F(Store, FailsARealMoneyPurchaseAtOnceWhereThereIsNoStore) {
    options.engine.platform = engine::Platform::Desktop;
    Start();
    Buy("NoAds");
    RestartWithoutProviders();
    Buy("NoAds");
    // A second request gives the same failure and not Error, the answer while a purchase is open.
    // The first one therefore left nothing pending.
    Buy("NoAds");
    EXPECT_THAT(results, ElementsAre(InAppPurchaseFailed, InAppPurchaseFailed, InAppPurchaseFailed));
    EXPECT_TRUE(Fetch<data::SettingsStateModel>()->ShowingAds());
}

}  // namespace
}  // namespace glitzway::monetization

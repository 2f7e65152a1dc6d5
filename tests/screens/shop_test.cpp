/*
 * Plays the whole shop as a player would, through scripts of taps, drags, keys and waits handed to
 * Play, and then checks balances, owned items, the log and what is visible. The fixture starts the
 * game and waits for the server before each test, so purchases can go through at once. Tests open
 * the shop, act on a tab and let enough frames pass for animations and dialogs before they look.
 * Some go below the screen, to the database file or the signals, to make a purchase fail or a
 * catalogue change. A second fixture repeats the scrolling test on windows of different sizes.
 */
#include "screens/shop_test.h"

#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/database/connection.h"
#include "data/database/schema.h"
#include "engine/base/application.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_query.h"
#include "monetization/store/i_store_manager.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/loading/level_loader.h"
#include "runner/powerups/powerup_kinds.h"
#include "runner/powerups/powerup_type.h"
#include "runner/runtime/game_runtime.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/shop/format_utility.h"
#include "screens/shop/free_list_item.h"
#include "screens/shop/prize_list.h"
#include "server/reachability/network_check.h"

namespace glitzway::screens {
namespace {

using data::PropertyType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

class Shop : public ShopTest {
protected:
    Shop() {
        Start();
        // Real-money purchases wait for the game server to be found.
        Play("step 400");
    }

    // Grows as the list scrolls on towards its last row. A long list comes to rest between
    // topBorder and listSizeY - botBorder.
    static float Height(const ListView& view) { return view.rootPanel->localPosition().y; }
    static int Handlers() { return Fetch<presentation::BackButtonManager>()->numberOfHandlers(); }
    /// Below the shop's canvas, which is under the holder only while the shop is closed.
    static bool Shown(std::string_view path) {
        engine::Transform& shop = ZefoShop::instance()->transform();
        engine::Ref<engine::Transform> found = shop.Find("Canvas/" + std::string(path));
        if (!found) found = shop.Find("Holder/Canvas/" + std::string(path));
        // A path found in neither place counts as not shown, just like an object that is switched
        // off, so paths in an EXPECT_FALSE need careful spelling.
        return found && found->gameObject().activeInHierarchy();
    }
    // Searches everything logged so far, so a line from an earlier step of the test counts too.
    bool Logged(std::string_view text) const { return Log().find(text) != std::string::npos; }
    /// Of what the frame shows within a screen rectangle.
    float MeanGrey(const engine::Rect& rect) {
        engine::FrameRenderer& renderer = driver().Renderer();
        // Draws again before reading, so that the pixels belong to the present state of the game.
        renderer.Draw(renderer.hasGpu());
        const engine::Bitmap frame = renderer.ReadPixels();
        float sum = 0;
        int count = 0;
        // Edges are cut to whole pixels and the far ones are left out, so an empty rectangle
        // visits no pixel and gives 0 below instead of dividing by zero.
        for (int y = static_cast<int>(rect.min().y); y < static_cast<int>(rect.max().y); ++y) {
            for (int x = static_cast<int>(rect.min().x); x < static_cast<int>(rect.max().x); ++x, ++count) {
                const engine::Color colour = frame.At(x, y).ToColor();
                sum += (colour.r + colour.g + colour.b) / 3;
            }
        }
        return count ? sum / static_cast<float>(count) : 0;
    }
    static std::string TextOf(const engine::Ref<engine::Transform>& at, std::string_view path) {
        return at->Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
    UpgradeListItem& Row(std::string_view groupId) {
        for (const auto& item : shop().listView(ZefoShop::kUpgrades).items) {
            // The upgrades list must hold nothing but UpgradeListItem rows, since the result of
            // the cast is used unchecked.
            auto* row = dynamic_cast<UpgradeListItem*>(item.get());
            if (row->itemGroupConfigData.id == groupId) return *row;
        }
        // There is no row to refer to, so the exception fails the test at the lookup rather than
        // at some later use.
        throw std::runtime_error("no row");
    }
    /// Gives the player the chain's first level, as the unlock queue does.
    void Unlock(const std::string& groupId) {
        // Goes through the store manager and not the screen, so the rows have to be refreshed by
        // hand. The unlocked row then stands at level 0, with its first upgrade still to buy.
        Fetch<monetization::IStoreManager>()->BuyItemGroup(groupId);
        shop().UpdateUpgradeListView();
    }
};

TEST_F(Shop, OpensOnTheLastTabWithOneBackHandlerAndClosesByTheBackKey) {
    // Other screens may have handlers of their own, so only the difference counts.
    const int before = Handlers();
    ZefoShop::OpenShop();
    // Opening an open shop must change nothing; a second handler would make the count below before
    // + 2.
    ZefoShop::OpenShop();
    EXPECT_TRUE(ZefoShop::screenActive());
    EXPECT_EQ(Handlers(), before + 1);
    Play("step 5\ntap Store\nstep 30");
    EXPECT_EQ(shop().whichTabIsActive(), ZefoShop::kStore);
    EXPECT_FALSE(Shown("Header/MoreCoins"));

    Play("key back\nstep 5");
    EXPECT_FALSE(ZefoShop::screenActive());
    EXPECT_EQ(Handlers(), before);
    EXPECT_FALSE(ZefoShop::instance()->transform().Find("Holder")->gameObject().activeSelf());

    // The tab chosen before the close is still the active one at the next opening.
    ZefoShop::OpenShop();
    Play("step 30");
    EXPECT_EQ(shop().whichTabIsActive(), ZefoShop::kStore);
    EXPECT_TRUE(Logged("\"shopName\":\"ZefoShop-Store\""));
    // The shop is destroyed while open, without a close. The active flag and the back handler are
    // kept outside its object and must still be given back.
    engine::Destroy(engine::Ref(shop().gameObject()));
    Play("step 2");
    EXPECT_FALSE(ZefoShop::screenActive());
    EXPECT_EQ(Handlers(), before);
}

TEST_F(Shop, BuildsItsListsFromTheCatalogue) {
    // A row for each power-up that the table gives an upgrade chain, and for nothing else.
    std::vector<std::string> chains, rows;
    for (const runner::PowerupKind& kind : runner::kPowerupKinds) {
        // A kind with an empty category has no upgrade chain and so gets no row.
        if (!kind.category.empty()) chains.emplace_back(kind.category);
    }
    for (const auto& item : shop().listView(ZefoShop::kUpgrades).items)
        rows.push_back(dynamic_cast<UpgradeListItem&>(*item).itemGroupConfigData.category);
    // The order is free, but a missing, extra or doubled row fails.
    EXPECT_THAT(rows, UnorderedElementsAreArray(chains));
    UpgradeListItem& magnet = Row("upgrade.magnet");
    // Nothing has been unlocked yet, so the row shows its lock in place of the buy control.
    EXPECT_TRUE(magnet.lockedPanel()->activeSelf());
    EXPECT_EQ(magnet.lockedDescription()->text(), "1");
    EXPECT_FALSE(magnet.buyControl()->gameObject().activeSelf());

    // Coin packs, bundles, Edgar packs; the first Edgar pack comes to the top at the height of the Edgars.
    const ListView& store = shop().listView(ZefoShop::kStore);
    std::vector<std::string> ids;
    for (const auto& item : store.items) ids.push_back(item->itemConfigData.id);
    EXPECT_THAT(ids, ElementsAre("coins.1", "coins.2", "coins.3", "coins.4", "bundle.starter", "bundle.premiere",
                                 "edgars.1", "edgars.2", "edgars.3", "edgars.4"));
    // Four coin packs and two bundles come first, so index 6 is the first Edgar pack. The scroll
    // height plus the row's own y, which runs downwards as negative values, must land on the top
    // border.
    EXPECT_NEAR(ZefoShop::kEdgarPacksHeight + store.items[6]->transform().localPosition().y, store.topBorder, 0.5f);
    EXPECT_EQ(TextOf(store.items[4]->transform(), "Description"), "Get 10,000 coins and 15 Edgars!");
    EXPECT_EQ(TextOf(store.items[0]->transform(), "Buy/On/Face/Label"), "$0.99");

    ASSERT_EQ(shop().listView(ZefoShop::kFree).items.size(), 1u);
    // A first purchase may cost 0, which needs a balance record to compare with.
    EXPECT_TRUE(Fetch<data::CurrencyStateModel>()->GetCurrency("SOFT"));
    // Both records must exist even while their balance is 0.
    EXPECT_TRUE(Fetch<data::CurrencyStateModel>()->GetCurrency("HARD"));
    EXPECT_TRUE(shop().listView(ZefoShop::kFree).items[0]->isEnabled());
}

TEST_F(Shop, ASyncedCatalogueShowsAtTheNextOpening) {
    // The group is copied out of the model, changed and written back as a row. The signal below
    // stands for the end of a sync, and the new name is looked for only after the shop has opened.
    data::ItemGroupConfigData magnet = *Fetch<data::ItemGroupConfigModel>()->GetGroup("upgrade.magnet");
    magnet.name = "Super Magnet";
    AddRow(magnet);
    Fetch<server::ModelSyncCompletedSignal>()->Dispatch();
    ZefoShop::OpenShop();
    Play("step 5");
    EXPECT_EQ(TextOf(Row("upgrade.magnet").transform(), "Name"), "Super Magnet");
}

TEST_F(Shop, OpensTheStoreAtTheCoinsOrTheEdgars) {
    // Tutorial mode is on, yet opening straight at the store must not bring up the mask, which
    // belongs to the upgrades.
    shop().TutorialModeOn();
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
    Play("step 30");
    EXPECT_EQ(Height(shop().listView(ZefoShop::kStore)), ZefoShop::kEdgarPacksHeight);
    EXPECT_FALSE(Shown("TutorialMask"));
    Play("key back\nstep 5");
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    Play("step 30");
    EXPECT_EQ(Height(shop().listView(ZefoShop::kStore)), ZefoShop::kCoinPacksHeight);
}

TEST_F(Shop, BuysUpgradesUpToTheTopAndSendsThePlayerToTheStoreWhenShort) {
    Unlock("upgrade.magnet");
    UpgradeListItem& magnet = Row("upgrade.magnet");
    ASSERT_EQ(magnet.level, 0);
    ZefoShop::OpenShop();
    Play("step 30");
    const int coins = Balance("SOFT");
    // Rows are tapped by the name of their object, so the script does not depend on where the row
    // lies on the screen.
    Play("tap " + magnet.gameObject().name() + "/Buy\nstep 30");
    EXPECT_EQ(shop().whichTabIsActive(), ZefoShop::kStore) << "nothing to pay with";
    // Being sent to the store must not cost anything either.
    EXPECT_EQ(Balance("SOFT"), coins);

    Give("SOFT", 1'000'000);
    Play("tap Upgrades\nstep 30");
    int prices = 0;
    for (int level = 1; level <= 5; ++level) {
        const std::string id = "upgrade.magnet." + std::to_string(level);
        // Prices come from the catalogue, so a new price there does not break the test. Each is
        // added before the tap that pays it.
        prices += Fetch<data::ItemConfigModel>()->GetItem(id)->costs.at(0).value;
        Play("tap " + magnet.gameObject().name() + "/Buy\nstep 60");
        EXPECT_EQ(magnet.level, level);
        EXPECT_TRUE(Fetch<data::InventoryStateModel>()->ItemInUse(id));
    }
    // The player keeps what there was at the start plus the gift, less the five prices.
    EXPECT_EQ(Balance("SOFT"), 1'000'000 + coins - prices);
    // At the top level the badge takes the place of the buy control, so no sixth purchase can be
    // tapped.
    EXPECT_TRUE(magnet.maxBadge()->activeSelf());
    EXPECT_FALSE(magnet.buyControl()->gameObject().activeSelf());
    EXPECT_TRUE(Logged("\"currentSkillLevel\":4"));
}

TEST_F(Shop, AnUpgradeThatCannotBeSavedWholeIsUndoneAndTheShopShowsWhatThePlayerHas) {
    Unlock("upgrade.magnet");
    Give("SOFT", 5000);
    UpgradeListItem& magnet = Row("upgrade.magnet");
    ZefoShop::OpenShop();
    Play("step 30");
    const int coins = Balance("SOFT");
    const std::filesystem::path file = dataFolder.path() / data::schema::kDatabaseFile;
    // SQLite itself refuses the item that the coins pay for, so the purchase can never be saved whole.
    data::Connection(file, data::Connection::Access::Write)
        .Execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'inventoryState' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The trigger aborts the write of the inventory. The coins were to be paid in the same
    // purchase, so they must come back along with the item and the row's level.
    Play("tap " + magnet.gameObject().name() + "/Buy\nstep 60");
    EXPECT_EQ(Balance("SOFT"), coins);
    EXPECT_FALSE(Fetch<data::InventoryStateModel>()->ItemInUse("upgrade.magnet.1"));
    EXPECT_EQ(magnet.level, 0);
    // The balance on the screen has to match as well, and not only the one in the model.
    EXPECT_THAT(Play("texts"), HasSubstr(FormatUtility::GetCommaFormatedPrice(coins)));
    // Closes the message about the failed purchase, which would otherwise stay in front of the
    // row.
    Play("tap OK\nstep 30");

    data::Connection(file, data::Connection::Access::Write).Execute("DROP TRIGGER refuse");
    // The same tap works once the trigger is gone, which shows that the failed attempt left
    // nothing behind to block it.
    Play("tap " + magnet.gameObject().name() + "/Buy\nstep 60");
    EXPECT_EQ(magnet.level, 1);
    EXPECT_EQ(Balance("SOFT"), coins - Fetch<data::ItemConfigModel>()->GetItem("upgrade.magnet.1")->costs.at(0).value);
    EXPECT_THAT(Play("texts"), HasSubstr(FormatUtility::GetCommaFormatedPrice(Balance("SOFT"))));
}

TEST_F(Shop, ABoughtUpgradeLastsLongerInTheNextRun) {
    Unlock("upgrade.magnet");
    Give("SOFT", 500);
    ZefoShop::OpenShop();
    // The key closes the shop before the level is tapped, because the run is started from the
    // screen behind it.
    Play("step 30\ntap " + Row("upgrade.magnet").gameObject().name() + "/Buy\nstep 60\nkey back\nstep 30");
    ASSERT_EQ(Row("upgrade.magnet").level, 1);
    Play("tap Level1\nwait-text Play\nstep 20\ntap Play\nwait-scene Game\nstep 5");
    // The first level lasts 8 seconds, and each upgrade adds 3.
    EXPECT_EQ(runner::GameRuntime::Runtime->GetPowerupDuration(runner::PowerupType::MAGNET), 11);
}

TEST_F(Shop, BuysPacksBundlesAndTheDoublerInTheTestStoreOnce) {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    const int coins = Balance("SOFT");
    const int edgars = Balance("HARD");
    // The first Buy is the button on the row and the next one belongs to the test store's dialog.
    // The "Contacting" panel stays up between the two, while the shop waits for an answer.
    Play("step 30\ntap StoreListItem (Handful of coins)/Buy\nstep 30");
    EXPECT_TRUE(Shown("Contacting"));
    Play("tap Buy\nstep 30");
    EXPECT_FALSE(Shown("Contacting"));
    EXPECT_EQ(Balance("SOFT"), coins + 7500);
    EXPECT_TRUE(Logged("\"productID\":\"coins.1\""));

    // The drag scrolls the bundle into reach. A bundle pays all of its parts, here 10,000 coins
    // and 15 Edgars.
    Play("drag 270 200 270 700 40\nstep 60\ntap StoreListItem (Starter pack)/Buy\nstep 30\ntap Buy\nstep 30");
    EXPECT_EQ(Balance("SOFT"), coins + 7500 + 10000);
    EXPECT_EQ(Balance("HARD"), edgars + 15);

    // A cancelled purchase must also take down the waiting panel, or the shop would stay blocked.
    Play("tap StoreListItem (Handful of Edgars)/Buy\nstep 30\ntap Cancel\nstep 30");
    EXPECT_EQ(Balance("HARD"), edgars + 15);
    EXPECT_FALSE(Shown("Contacting"));

    Play("tap Upgrades\nstep 30\ntap Doubler/Buy\nstep 30\ntap Buy\nstep 30");
    EXPECT_EQ(Owned("double.coins"), 1);
    // Once owned, the doubler shows its mark instead of a button, so it cannot be bought twice.
    EXPECT_TRUE(Shown("Panels/Upgrades/View/Root/Doubler/Owned"));
    EXPECT_FALSE(Shown("Panels/Upgrades/View/Root/Doubler/Buy"));

    Play("key back\nstep 30\ntap Level1\nwait-text Play\nstep 20\ntap Play\nwait-scene Game\nstep 5");
    EXPECT_EQ(runner::GameRuntime::Runtime->permanentCoinDoubler(), 2) << "the next run counts every coin twice";
}

TEST_F(Shop, BuysNothingOffline) {
    Fetch<server::NetworkCheck>()->SetFakeNoConnection(true);
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    const int coins = Balance("SOFT");
    Play("step 30\ntap StoreListItem (Handful of coins)/Buy\nstep 30");
    EXPECT_TRUE(Shown("NoInternet"));
    EXPECT_FALSE(Shown("Contacting"));
    // The attempt is logged under the item's name although nothing is bought.
    EXPECT_TRUE(Logged("\"UIName\":\"Handful of coins\""));
    Play("tap OK\nstep 5");
    EXPECT_FALSE(Shown("NoInternet"));
    EXPECT_EQ(Balance("SOFT"), coins);
}

TEST_F(Shop, AWebLinkOfferPaysItsAmountsCoinsFirstOnlyOnlineAndOpensItsLink) {
    AddRow(data::ItemConfigData{.id = "follow.us", .name = "Follow us", .category = "FREE", .index = 301});
    ZefoShop::OpenShop();
    std::vector<std::string> opened;
    engine::Application::events().urlOpened += [&](const std::string& url) { opened.push_back(url); };
    const auto offer = [](PropertyType type, std::string value) {
        // The offers are made straight from the prefab and never join the shop's list, which gives
        // each case a fresh row that is still enabled.
        const auto row =
            engine::Instantiate(engine::Resources::LoadTemplate("Shop/FreeRow"))->GetComponent<FreeListItem>();
        row->itemConfigData = {.id = "follow.us",
                               .properties = {{.id = "amount", .type = type, .value = std::move(value)}}};
        row->link = "https://glitzway.invalid/follow";
        return row;
    };
    struct Case {
        PropertyType type;
        std::string value;
        int coins, edgars;
    };
    // An Int names no currency, so "900" pays nothing. The offer still counts as claimed and opens
    // its link, which is why both totals after the loop are 5 and not 4.
    for (const auto& [type, value, coins, edgars] : {Case{PropertyType::Image, "200,5", 200, 5},
                                                     {PropertyType::Bool, "70", 70, 0},
                                                     {PropertyType::Float, "3", 0, 3},
                                                     {PropertyType::Image, "40", 40, 0},
                                                     {PropertyType::Int, "900", 0, 0}}) {
        const int soft = Balance("SOFT");
        const int hard = Balance("HARD");
        // Remembers the length of the log, so that only events of this tap are searched below.
        const std::size_t logged = Log().size();
        const auto row = offer(type, value);
        shop().OnBTNLinkRewardTap(row);
        EXPECT_EQ(Balance("SOFT") - soft, coins) << value;
        EXPECT_EQ(Balance("HARD") - hard, edgars) << value;
        EXPECT_FALSE(row->isEnabled());
        const std::string events = Log().substr(logged);
        const std::size_t coinEvent = events.find(R"("virtualCurrencyName":"COIN")");
        // The log's name for Edgars is RAZEZ and for coins COIN. An event is expected exactly when
        // its amount is above 0.
        const std::size_t edgarEvent = events.find(R"("virtualCurrencyName":"RAZEZ")");
        EXPECT_EQ(coinEvent != std::string::npos, coins > 0) << value;
        EXPECT_EQ(edgarEvent != std::string::npos, edgars > 0) << value;
        if (coins > 0 && edgars > 0) {
            // Positions in the log stand for time: the coins have to be logged before the Edgars.
            EXPECT_LT(coinEvent, edgarEvent);
        }
    }
    EXPECT_EQ(opened.size(), 5);
    EXPECT_EQ(Owned("follow.us"), 5);

    Fetch<server::NetworkCheck>()->SetFakeNoConnection(true);
    const int soft = Balance("SOFT");
    // Offline the tap neither pays nor opens the link, so the count of links stays at 5.
    shop().OnBTNLinkRewardTap(offer(PropertyType::Bool, "70"));
    EXPECT_EQ(Balance("SOFT"), soft);
    EXPECT_EQ(opened.size(), 5);
    EXPECT_TRUE(Shown("NoInternet"));
}

TEST_F(Shop, AWebLinkOfferIsClaimedOnlyTogetherWithWhatItPays) {
    AddRow(data::ItemConfigData{.id = "follow.us", .name = "Follow us", .category = "FREE", .index = 301});
    ZefoShop::OpenShop();
    Play("step 30");
    const auto row = engine::Instantiate(engine::Resources::LoadTemplate("Shop/FreeRow"))->GetComponent<FreeListItem>();
    row->itemConfigData = {.id = "follow.us",
                           .properties = {{.id = "amount", .type = PropertyType::Image, .value = "200,5"}}};
    // SQLite itself refuses the Edgars, the last of the offer's three rows.
    const std::filesystem::path file = dataFolder.path() / data::schema::kDatabaseFile;
    // The condition compares the second currency with its present balance, so a write that raises
    // the coins alone would pass. If the offer were saved piece by piece, those coins would stay
    // in the file and the last check would find them.
    data::Connection(file, data::Connection::Access::Write)
        .Execute(
            "CREATE TRIGGER refuse BEFORE UPDATE ON state WHEN NEW.state_id = 'currencyState' AND "
            "json_extract(NEW.state_data, '$.currencies[1].value') > " +
            std::to_string(Balance("HARD")) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Reads the file through a connection of its own, since the models in memory could differ from
    // what was saved. The values are bound in the order of the question marks, the path first and
    // the state second.
    const auto saved = [&](std::string_view state, std::string_view path) {
        return data::Connection(file, data::Connection::Access::Read)
            .QueryColumn("SELECT json_extract(state_data, ?) FROM state WHERE state_id = ?", {path, state})
            .at(0);
    };
    const std::string coins = saved("currencyState", "$.currencies[0].value");
    // As a tap on it would, from the engine.
    engine::Guarded("the offer's button", [&] { shop().OnBTNLinkRewardTap(row); });
    EXPECT_THAT(saved("inventoryState", "$.items"), Not(HasSubstr("follow.us")));
    EXPECT_EQ(saved("currencyState", "$.currencies[0].value"), coins);
}

TEST_F(Shop, WithoutAStoreAPurchaseEndsAndGrantsNothing) {
    // An empty list of bindings leaves the game without a store. The restart makes it start with
    // that setting, after which the start and the wait of the fixture have to be repeated.
    Fetch<data::IGameDB>()->SaveConfig("kesh_config", "Bindings", R"({"id": "Bindings", "bindings": []})");
    driver().Restart();
    Start();
    Play("step 400");
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    const int coins = Balance("SOFT");
    Play("step 30\ntap StoreListItem (Handful of coins)/Buy\nstep 30");
    EXPECT_FALSE(Shown("Contacting"));
    EXPECT_EQ(Balance("SOFT"), coins);
    // The video in the free tab pays nothing either.
    Play("tap Free\nstep 30\ntap Watch\nstep 30");
    EXPECT_EQ(Balance("SOFT"), coins);
}

TEST_F(Shop, PaysFiveHundredCoinsForAWatchedVideoOnly) {
    ZefoShop::OpenShop();
    const int coins = Balance("SOFT");
    // The back key breaks the video off after 30 frames, before there is anything to collect.
    Play("step 5\ntap Free\nstep 30\ntap Watch\nstep 30\nkey back\nstep 30");
    EXPECT_EQ(Balance("SOFT"), coins);
    EXPECT_TRUE(Logged("ZefoShop-FreeVideo"));
    // This time the video runs for 240 frames, and the coins come with the tap on its last button.
    Play("tap Watch\nstep 240\ntap Collect reward\nstep 30");
    EXPECT_EQ(Balance("SOFT"), coins + 500);
}

TEST_F(Shop, ListsScrollWithTheFingerAndSettleInsideTheirBounds) {
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    const ListView& store = shop().listView(ZefoShop::kStore);
    Play("step 30\ndrag 270 200 270 600 30");
    // 400 pixels of a 960 pixel screen are 800 units of a canvas 1920 high.
    EXPECT_NEAR(Height(store), store.topBorder + 800, 60);
    // The drag pulls the list below its top, and the 120 frames after it give the list time to
    // spring back.
    Play("step 120\ndrag 270 600 270 200 30\nstep 120");
    EXPECT_NEAR(Height(store), store.topBorder, 1) << "pulled down past the top";
    // Three drags make sure that the end is passed, whatever the length of the list.
    Play("drag 270 50 270 900 30\ndrag 270 50 270 900 30\ndrag 270 50 270 900 10\nstep 120");
    EXPECT_NEAR(Height(store), store.listSizeY - store.botBorder, 1) << "pushed up past the end";
    Play("drag 270 500 270 560 6\nstep 120");
    EXPECT_NEAR(Height(store), store.listSizeY - store.botBorder, 1) << "a short drag past the end";

    // The free list is shorter than its view, so it has no range to scroll in and returns to its
    // top.
    Play("tap Free\nstep 30\ndrag 270 300 270 800 30\nstep 120");
    EXPECT_NEAR(Height(shop().listView(ZefoShop::kFree)), store.topBorder, 1) << "a short list stays at the top";
}

TEST_F(Shop, ListsTheBoxsPrizesUntilTheBackKey) {
    ZefoShop::OpenShop();
    Play("step 30\ntap Prizes\nstep 30");
    ASSERT_TRUE(PrizeList::prizeListActive());
    const std::string texts = Play("texts");
    for (const char* text : {"50,000 COINS!", "200 coins", "500 coins", "800 coins", "1 Edgar", "1,500 coins",
                             "3 Edgars", "5,000 coins", "25 Edgars", "Reels for Nova"}) {
        EXPECT_THAT(texts, HasSubstr(text));
    }
    // A prize without a picture would only show up as this line in the log.
    EXPECT_FALSE(Logged("PrizeList - there is no icon"));
    // One press closes the list on top and leaves the shop open beneath it.
    Play("key back\nstep 5");
    EXPECT_FALSE(PrizeList::prizeListActive());
    EXPECT_TRUE(ZefoShop::screenActive());

    // Leaving the scene with both open closes neither, and the next scene's shop must not believe them open.
    Play("tap Prizes\nstep 30");
    presentation::LevelLoader::LoadCustomScene("CharacterSelection");
    Play("wait-scene CharacterSelection\nstep 5");
    EXPECT_FALSE(PrizeList::prizeListActive());
    EXPECT_FALSE(ZefoShop::screenActive());
}

TEST_F(Shop, TheCoinDoublerAndTheCoinMultiplierShowAPictureEach) {
    ZefoShop::OpenShop();
    Play("step 30");
    const auto picture = [](const engine::Ref<engine::Transform>& icon) {
        return icon->gameObject().GetComponent<engine::Image>()->sprite()->name();
    };
    // The ids mislead here: the row of "upgrade.doubler" is called "Coin multiplier", while the
    // object named Doubler is the "Coin doubler" bought with real money. The names are asserted
    // first, so that the right two pictures are compared.
    UpgradeListItem& multiplier = Row("upgrade.doubler");
    ASSERT_EQ(TextOf(multiplier.transform(), "Name"), "Coin multiplier");
    const engine::Ref<engine::Transform> doubler = shop().transform().Find("Canvas/Panels/Upgrades/View/Root/Doubler");
    ASSERT_TRUE(doubler);
    ASSERT_EQ(TextOf(doubler, "Name"), "Coin doubler");
    EXPECT_NE(picture(doubler->Find("Icon")), picture(multiplier.transform().Find("Well/Icon")));
}

TEST_F(Shop, TheTutorialWalksFromTheMagnetToTheBackButtonAndPutsBothBack) {
    Unlock("upgrade.magnet");
    Give("SOFT", 500);
    UpgradeListItem& magnet = Row("upgrade.magnet");
    // The tutorial moves the row out of its list and under the mask, so the list is remembered to
    // check that the row returns to it.
    const engine::Ref<engine::Transform> list = magnet.transform().parent();
    shop().TutorialModeOn();
    ZefoShop::OpenShop();
    Play("step 20");
    EXPECT_EQ(magnet.transform().parent()->gameObject().name(), "TutorialMask");
    shop().UpdateUpgradeListView();  // a refresh keeps the tutorial's step on the button
    // The row's place on the screen is measured once, and the same pixels are then compared before
    // and after the purchase.
    const engine::Rect rowRect = *engine::ScreenRectOf(magnet.gameObject());
    const float lit = MeanGrey(rowRect);
    Play("tap TutorialMask/" + magnet.gameObject().name() + "/Buy");
    // The magnet's step goes with the purchase while the star flies in, and the mask fades off the row, which stays
    // as bright as it was; the way back follows.
    for (int frame = 0; frame < 16; ++frame) {
        Play("step 1");
        // Up to 15 percent may be lost: a row at 0.60 has to stay above 0.51. A mask left over the
        // row once it is back in its list would darken it.
        EXPECT_GT(MeanGrey(rowRect), lit * 0.85f) << "frame " << frame << " after the purchase";
    }
    EXPECT_EQ(magnet.level, 1);
    EXPECT_EQ(magnet.transform().parent(), list);
    EXPECT_FALSE(Shown("TutorialMask/MagnetStep"));
    Play("step 6");
    EXPECT_FALSE(Shown("TutorialMask/MagnetStep"));
    // Between the two steps neither is shown. This is 22 frames after the purchase, and the way
    // back is expected by frame 100.
    EXPECT_FALSE(Shown("TutorialMask/BackStep"));
    EXPECT_EQ(engine::GameObject::Find("TutorialMask")->GetComponent<engine::Image>()->color().a, 0)
        << "the mask has lifted off the bought row";
    Play("step 78");
    EXPECT_TRUE(Shown("TutorialMask/BackStep"));
    EXPECT_TRUE(Logged("tutorialStepCompleted: "));

    // The back button has also been moved under the mask. Tapping it there ends the tutorial and
    // closes the shop in one go.
    Play("tap TutorialMask/Back\nstep 10");
    EXPECT_FALSE(shop().tutorialMode());
    EXPECT_FALSE(ZefoShop::screenActive());
    ZefoShop::OpenShop();
    Play("step 30");
    EXPECT_FALSE(Shown("TutorialMask"));
    // The button is back in its header, as a later opening without the tutorial needs it there.
    EXPECT_TRUE(Shown("Header/Back"));
}

TEST_F(Shop, TheTutorialAsksOnlyForALevelThePlayerCanBuyAndPraisesOnlyALevelBought) {
    Unlock("upgrade.magnet");
    UpgradeListItem& magnet = Row("upgrade.magnet");
    const int price = magnet.nextUpgrade.costs.at(0).value;
    // Leaves the player exactly one coin short of the price.
    Give("SOFT", price - 1 - Balance("SOFT"));
    shop().TutorialModeOn();
    ZefoShop::OpenShop();
    Play("step 20");
    EXPECT_FALSE(Shown("TutorialMask")) << "a level out of reach is not asked for";
    EXPECT_FALSE(shop().tutorialMode());
    ZefoShop::CloseShop();
    Play("step 30");

    // The balance now equals the price, which is enough.
    Give("SOFT", 1);
    shop().TutorialModeOn();
    ZefoShop::OpenShop();
    Play("step 20");
    ASSERT_TRUE(Shown("TutorialMask/MagnetStep"));
    Give("SOFT", -1);  // spent elsewhere while the lesson waits
    // The row is one coin short again when it is tapped, so the tutorial has to tell a tap from a
    // purchase.
    Play("tap TutorialMask/" + magnet.gameObject().name() + "/Buy\nstep 100");
    EXPECT_EQ(magnet.level, 0);
    EXPECT_TRUE(Shown("TutorialMask/MagnetStep")) << "nothing bought, so still asked";
    EXPECT_FALSE(Shown("TutorialMask/BackStep"));

    Give("SOFT", 1);
    Play("tap TutorialMask/" + magnet.gameObject().name() + "/Buy\nstep 100");
    EXPECT_EQ(magnet.level, 1);
    EXPECT_TRUE(Shown("TutorialMask/BackStep"));
}

TEST_F(Shop, LeavingTheTutorialByTheBackKeyUndoesItsFirstStep) {
    Unlock("upgrade.magnet");
    UpgradeListItem& magnet = Row("upgrade.magnet");
    const engine::Ref<engine::Transform> list = magnet.transform().parent();
    shop().TutorialModeOn();
    ZefoShop::OpenShop();
    // The key comes two frames after the opening, before the first step is due. The 30 frames that
    // follow would let a step that was still waiting move the row.
    Play("step 2\nkey back\nstep 30");
    EXPECT_EQ(magnet.transform().parent(), list) << "the step that was due after the close never ran";

    Give("SOFT", 500);
    ZefoShop::OpenShop();
    // The path has no TutorialMask in front, because the row is bought from its usual place in the
    // list.
    Play("step 5\ntap " + magnet.gameObject().name() + "/Buy\nstep 100");
    EXPECT_EQ(magnet.level, 1);
    EXPECT_EQ(magnet.transform().parent(), list);
    EXPECT_FALSE(Shown("TutorialMask"));
}

TEST_F(Shop, TheFirstBoxRevealsFiveThousandCoinsOnTopOfItsDrawAndLaterBoxesTheirDraw) {
    const int coins = Balance("SOFT");
    const int edgars = Balance("HARD");
    const std::optional<data::GameElementData> first = shop().CollectMysteryBoxStuff();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->key, "SOFT");
    EXPECT_EQ(first->value, 5000);
    // Takes the fixed 5,000 off and adds the change in both currencies, since the draw may pay
    // either: 200 coins give 200 + 0, and 3 Edgars give 0 + 3.
    const int drawn = Balance("SOFT") - coins - 5000 + Balance("HARD") - edgars;
    EXPECT_GT(drawn, 0) << "the drawn prize is paid as well";

    const std::optional<data::GameElementData> second = shop().CollectMysteryBoxStuff();
    ASSERT_TRUE(second);
    // From the second box on, the drawn prize itself is what gets revealed.
    EXPECT_EQ(second->type, data::GameElementType::Item);
    EXPECT_TRUE(second->key.starts_with("prize."));
}

TEST_F(Shop, BuysABoxAndRevealsItOrSendsThePlayerToTheCoinsWhenShort) {
    ZefoShop::OpenShop();
    Play("step 30\ntap Box/Buy\nstep 30");
    EXPECT_EQ(shop().whichTabIsActive(), ZefoShop::kStore);
    EXPECT_EQ(Height(shop().listView(ZefoShop::kStore)), ZefoShop::kCoinPacksHeight);

    // Brings the balance to exactly 1,000 whatever it was, which the box uses up.
    Give("SOFT", 1000 - Balance("SOFT"));
    Play("tap Upgrades\nstep 30\ntap Box/Buy\nstep 30");
    EXPECT_EQ(Balance("SOFT"), 0);
    EXPECT_TRUE(UnlockScreen::screenActive());
    // The first tap hits the middle of the 540x960 screen to open the box. The prize is taken only
    // after the long wait for the reveal.
    Play("tap 270 480\nstep 240\ntap Just collect\nstep 60");
    EXPECT_FALSE(UnlockScreen::screenActive());
    EXPECT_GE(Balance("SOFT"), 5000) << "the first box's coins";
    // The box is used up by opening it and does not stay in the inventory.
    EXPECT_EQ(Owned("NormalMysteryBox"), 0);
    EXPECT_TRUE(Logged("\"transactionName\":\"mysterybox\""));
}

TEST_F(Shop, ABoxThatDoesNotOpenRevealsNothingAndLeavesNoListenerForTheNext) {
    // Puts a bare record, with only an id and a name, under the box's id, so the box has nothing
    // to open with.
    AddRow(data::ItemConfigData{.id = "NormalMysteryBox", .name = "Mystery Box"});
    const int coins = Balance("SOFT");
    EXPECT_FALSE(shop().CollectMysteryBoxStuff());
    // Sends the signal by hand, as the next opened box would.
    Fetch<monetization::MysteryBoxOpenedSignal>()->Dispatch({});
    EXPECT_EQ(Balance("SOFT"), coins) << "a stale listener would have paid the first box's coins";
}

/// The shop on a window this many times the size of a 540x960 phone screen.
class ShopFling : public ShopTest, public ::testing::WithParamInterface<int> {
protected:
    // The size has to be set before the game starts, so this fixture leaves Start to the test.
    ShopFling() { options.size = engine::PixelSize(540, 960) * GetParam(); }

    /// A command with its pixels given for the phone screen, scaled to the window.
    static std::string Scaled(std::string_view command, int x1, int y1, int x2, int y2, int frames) {
        return fmt::format("{} {} {} {} {} {}", command, x1 * GetParam(), y1 * GetParam(), x2 * GetParam(),
                           y2 * GetParam(), frames);
    }
    static float Height(const ListView& view) { return view.rootPanel->localPosition().y; }
};

TEST_P(ShopFling, AFlickThrowsAListAsFarOnAnyWindowAndItSettlesInsideItsBounds) {
    Start();
    ZefoShop::OpenShopStorePanel(data::CurrencyKey::SOFT);
    const ListView& store = shop().listView(ZefoShop::kStore);
    Play("step 60");
    const float start = Height(store);
    // 192 pixels in 8 frames: a drag of 384 units, let go at 24 pixels a frame.
    Play(Scaled("fling", 270, 300, 270, 492, 8) + "\nstep 120");
    const float thrown = Height(store) - start;
    // The finger itself accounts for 384 units, so the list must travel at least 600 more after it
    // is let go.
    EXPECT_GT(thrown, 384 + 600) << "the list goes on after the finger";
    // The expected throw is 384 + 2 * 24 * 24 = 1,536 units, give or take 150, and it is the same
    // on both windows because the list is measured in canvas units.
    EXPECT_NEAR(thrown, 384 + 2 * 24 * 24, 150);

    // Hard flicks towards either end stop at it.
    Play(Scaled("fling", 270, 100, 270, 800, 10) + "\nstep 120\n" + Scaled("fling", 270, 100, 270, 800, 10) +
         "\nstep 120");
    EXPECT_NEAR(Height(store), store.listSizeY - store.botBorder, 1);
    // Several flicks are made, as one may not carry the list all the way back from its end.
    for (int flick = 0; flick < 3; ++flick) Play(Scaled("fling", 270, 800, 270, 100, 10) + "\nstep 120");
    EXPECT_NEAR(Height(store), store.topBorder, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShopFling, ::testing::Values(1, 2));

}  // namespace
}  // namespace glitzway::screens

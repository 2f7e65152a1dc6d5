/*
 * Plays the character store as a player would, with scripted drags, taps and key presses, and
 * compares the texts on screen with the stored inventory and balances. A test enters the store
 * with a chosen character in use, browses to another and then buys, selects or syncs. Some tests
 * change the models or call the store directly, to bring about what no tap can: a sync, a star won
 * elsewhere or a late answer to a purchase.
 */
#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"
#include "engine/scene/game_object.h"
#include "presentation/loading/level_loader.h"
#include "screens/characters/character_selection.h"
#include "screens/shop/mystery_look.h"
#include "screens/shop/zefo_shop.h"
#include "server/sync/model_sync_signals.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using tests::Fetch;

/// The store holds the girl (order 0) and then the boy, each sold for 2,500 coins.
class CharacterStoreTest : public tests::GameTest {
protected:
    // The character is granted and put in use before the map and the store load, so the store
    // opens on that state. An empty id skips this and leaves the player without a character in
    // use.
    void Enter(std::string_view inUse) {
        Play("wait-scene MainMenu");
        if (!inUse.empty() && Inventory().IncreaseQuantity(inUse, 1)) Inventory().SetItemInUse(inUse);
        Play("wait-scene Map");
        presentation::LevelLoader::LoadCustomScene("CharacterSelection");
        Play("wait-scene CharacterSelection\nstep 60");
    }

    std::string Shown() { return Play("texts"); }
    // Matches a whole line of the listing, indent and line break included. Shows("Select") is
    // therefore false while the button says "Selected", which the checks on ownership depend on.
    bool Shows(std::string_view text) { return Shown().find(fmt::format("  {}\n", text)) != std::string::npos; }
    // Dragging to the left, from 400 to 250, brings on the next character. The ninety steps let
    // the movement settle before the texts are read.
    void BrowseRight() { Play("drag 400 200 250 200 20\nstep 90"); }
    void BrowseLeft() { Play("drag 150 200 300 200 20\nstep 90"); }
    int Coins() { return Fetch<data::CurrencyStateModel>()->GetCurrencyAmount("SOFT"); }

    data::InventoryStateModel& Inventory() { return *Fetch<data::InventoryStateModel>(); }
};

TEST_F(CharacterStoreTest, BuysSelectsAndSwitchesBackOnlyWhatThePlayerOwns) {
    Enter("char.girl");
    EXPECT_TRUE(Shows("Stella"));
    EXPECT_TRUE(Shows("Selected"));

    BrowseRight();
    EXPECT_TRUE(Shows("Rex"));
    EXPECT_TRUE(Shows("2,500"));
    // A character not yet owned offers its price and no way to select it.
    EXPECT_FALSE(Shows("Select"));

    // Short of coins: nothing changes, and the shop opens at its coin packs.
    Fetch<data::CurrencyStateModel>()->DecreaseCurrency("SOFT", Coins());
    // The button is tapped by its text, so the price doubles as the name of the button.
    Play("tap 2,500\nstep 60");
    EXPECT_FALSE(Inventory().HasItem("char.boy"));
    EXPECT_TRUE(Inventory().ItemInUse("char.girl"));
    ASSERT_TRUE(ZefoShop::screenActive());
    EXPECT_EQ(ZefoShop::instance()->whichTabIsActive(), ZefoShop::kStore);
    Play("key back\nstep 60");
    EXPECT_FALSE(ZefoShop::screenActive());

    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("SOFT", 3000);
    Play("tap 2,500\nstep 10");
    // 3,000 coins less the price of 2,500. The balance was emptied above, so the failed attempt
    // cannot have cost anything unnoticed.
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(Inventory().ItemInUse("char.boy"));
    EXPECT_FALSE(Inventory().ItemInUse("char.girl"));
    EXPECT_TRUE(Shows("Selected"));
    Play("wait-text Awesome!\nstep 60\ntap Awesome!\nstep 90");
    EXPECT_TRUE(Inventory().ItemInUse("char.boy")) << "closing the reveal keeps the new star in use";

    // Going back to the girl, who is already owned, offers a selection and not a second sale.
    BrowseLeft();
    EXPECT_TRUE(Shows("Stella"));
    Play("tap Select\nstep 10");
    EXPECT_TRUE(Inventory().ItemInUse("char.girl"));
    EXPECT_FALSE(Inventory().ItemInUse("char.boy"));

    Play("key back\nwait-scene Map");
}

// The sync makes the store refresh while the boy is in front. The refresh selects the character
// shown only if it is owned, so here the girl must stay in use.
TEST_F(CharacterStoreTest, ASyncWhileBrowsingAnUnownedCharacterLeavesTheOneInUse) {
    Enter("char.girl");
    BrowseRight();
    Fetch<server::ModelSyncCompletedSignal>()->Dispatch();
    Play("step 5");
    EXPECT_TRUE(Inventory().ItemInUse("char.girl"));
    EXPECT_FALSE(Inventory().HasItem("char.boy"));
    EXPECT_TRUE(Shows("2,500"));
}

TEST_F(CharacterStoreTest, ASwipeOverTheStageBrowsesAsOneOverTheCastDoes) {
    Enter("char.girl");
    Play("swipe left\nstep 90");
    EXPECT_TRUE(Shows("Rex"));
    Play("swipe right\nstep 90");
    EXPECT_TRUE(Shows("Stella"));
    EXPECT_TRUE(Shows("Selected")) << "the button above the stage still takes its taps";
    // If the area that catches swipes swallowed or misread this tap, the store could move on to
    // another character.
    Play("tap Selected\nstep 10");
    EXPECT_TRUE(Shows("Stella"));
}

TEST_F(CharacterStoreTest, WithNoCharacterInUseItOpensOnTheFirstByOrder) {
    Enter("");
    EXPECT_TRUE(Shows("Stella"));
    EXPECT_TRUE(Shows("2,500"));
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->currentCharacter()->itemConfigID, "char.girl");
    EXPECT_EQ(store->characters().front()->orderInList, 0);
}

TEST_F(CharacterStoreTest, AMysteryStarStaysInSilhouetteUntilBoughtAndThenShowsItself) {
    Enter("char.girl");
    // The girl is first in order, so four drags bring up the fifth character. The id is asserted
    // below, so a changed order fails there and not in a later check.
    for (int i = 0; i < 4; ++i) BrowseRight();
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    const CharacterData& roxy = *store->currentCharacter();
    ASSERT_EQ(roxy.itemConfigID, "char.roxy");
    auto bodyOf = [](const engine::Ref<engine::GameObject>& model) {
        return model->GetComponent<MysteryLook>()->bodyRenderers().front()->material;
    };
    const auto silhouette = bodyOf(roxy.previewModel);
    EXPECT_TRUE(Shows("???"));
    EXPECT_FALSE(Shows("Roxy"));
    // The large preview and the small figure in the slider share one silhouette material, and both
    // must lose it after the purchase.
    EXPECT_EQ(bodyOf(roxy.slotModel), silhouette);

    Fetch<data::CurrencyStateModel>()->IncreaseCurrency("HARD", 25);
    Play("tap 25\nwait-text Awesome!\nstep 60\ntap Awesome!\nstep 90");
    EXPECT_TRUE(Inventory().ItemInUse("char.roxy"));
    EXPECT_TRUE(Shows("Roxy"));
    EXPECT_NE(bodyOf(roxy.previewModel), silhouette);
    EXPECT_NE(bodyOf(roxy.slotModel), silhouette);
}

TEST_F(CharacterStoreTest, ATapOnAStarOfTheSliderBringsItForward) {
    Enter("char.girl");
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    // The point lies on the slider, on the figure to the right of the girl, so no drag is
    // involved.
    Play("tap 400 130\nstep 90");
    EXPECT_EQ(store->currentCharacter()->itemConfigID, "char.boy");
    EXPECT_TRUE(Shows("Rex"));
    EXPECT_TRUE(Shows("2,500"));
}

TEST_F(CharacterStoreTest, AMysteryStarWonOutsideTheStoreShowsItselfAtTheNextRefresh) {
    Enter("char.girl");
    for (int i = 0; i < 4; ++i) BrowseRight();
    ASSERT_TRUE(Shows("???"));
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    const CharacterData& roxy = *store->currentCharacter();
    const auto look = roxy.previewModel->GetComponent<MysteryLook>();
    const auto silhouette = look->bodyRenderers().front()->material;

    // The star is granted behind the store's back; only the signal after it tells the store to
    // look again.
    Inventory().IncreaseQuantity("char.roxy", 1);
    Fetch<server::ModelSyncCompletedSignal>()->Dispatch();
    Play("step 5");
    EXPECT_TRUE(Shows("Roxy"));
    EXPECT_NE(look->bodyRenderers().front()->material, silhouette);
    EXPECT_TRUE(Inventory().ItemInUse("char.roxy")) << "an owned star is selected by the refresh";
}

TEST_F(CharacterStoreTest, APurchaseAnsweredAfterBrowsingOnRevealsAndSelectsTheStarThatWasBought) {
    Enter("char.girl");
    BrowseRight();
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    ASSERT_EQ(store->currentCharacter()->itemConfigID, "char.boy");
    const auto viva = Fetch<data::ItemConfigModel>()->GetItem("char.viva");
    ASSERT_TRUE(viva);

    // Stands for a purchase of one star whose answer comes while another is in front. The item is
    // already in the inventory when the answer is handed over, and the store must follow the item
    // in the answer, not the character shown.
    Inventory().IncreaseQuantity("char.viva", 1);
    store->OnUnlockResolved(monetization::BuyItemResult{}, *viva);
    Play("step 5");
    EXPECT_EQ(store->currentCharacter()->itemConfigID, "char.viva");
    EXPECT_TRUE(Inventory().ItemInUse("char.viva"));
    EXPECT_FALSE(Inventory().HasItem("char.boy"));
    EXPECT_TRUE(Shows("Viva"));
    Play("wait-text Awesome!");
}

TEST_F(CharacterStoreTest, AStarSoldForRealMoneyIsOwnedOnlyOnceTheAppStoreHasTakenThePayment) {
    Enter("char.girl");
    for (int i = 0; i < 5; ++i) BrowseRight();
    ASSERT_TRUE(Shows("$2.99"));
    EXPECT_TRUE(Shows("???"));

    // The payment is cancelled first, which must leave everything as it was, the price included,
    // so that the same button can be tapped again.
    Play("tap $2.99\nwait-text Test store\nstep 20\ntap Cancel\nstep 30");
    EXPECT_FALSE(Inventory().HasItem("char.duke"));
    EXPECT_TRUE(Inventory().ItemInUse("char.girl"));
    EXPECT_TRUE(Shows("$2.99"));

    Play("tap $2.99\nwait-text Test store\nstep 20\ntap Buy\nwait-text Awesome!\nstep 60\ntap Awesome!\nstep 60");
    // Exactly one, so a purchase confirmed twice would show here.
    EXPECT_EQ(Inventory().GetQuantity("char.duke"), 1);
    EXPECT_TRUE(Inventory().ItemInUse("char.duke"));
    EXPECT_FALSE(Inventory().ItemInUse("char.girl"));
    EXPECT_TRUE(Shows("Duke"));
    EXPECT_TRUE(Shows("Selected"));
}

TEST_F(CharacterStoreTest, AStarEarnedByCollectingShowsHowFarThePlayerHasGot) {
    Play("wait-scene MainMenu");
    // The progress is set before the store opens, because the count is read on the way to the
    // sixth character.
    Fetch<data::ProgressStateModel>()->IncreaseProgress(data::GameElementData::CreateState("OBJECTIVE_STARS", 21));
    Enter("char.girl");
    for (int i = 0; i < 6; ++i) BrowseRight();
    const auto store = engine::FindObjectOfType<CharacterSelection>();
    ASSERT_EQ(store->currentCharacter()->itemConfigID, "char.ace");
    EXPECT_EQ(store->currentCharacter()->type, CharacterData::Type::COLLECTABLE);
    EXPECT_TRUE(Shows("21/30"));
    const auto ui = engine::FindObjectOfType<CharSelectionUI>();
    EXPECT_TRUE(ui->collectableIcon->enabled()) << "the collectible's icon is found by its sprite's name";
    // 21 of 30 is 0.7, and the bar shows it as its scale along x.
    EXPECT_FLOAT_EQ(ui->collectableBar->localScale().x, 0.7f);
    EXPECT_FALSE(Inventory().HasItem("char.ace"));
}

// One call to the price display and what it must show: the text, the scale of the bar and whether
// the icon is visible.
struct Collected {
    int current, needed;
    std::string_view icon;
    std::string_view amount;
    float bar;
    bool iconShown;
};

TEST_F(CharacterStoreTest, ShowsCollectiblesAsACountAndABarThatStopsAtFull) {
    Enter("char.girl");
    auto ui = engine::FindObjectOfType<CharSelectionUI>();
    ASSERT_TRUE(ui);
    // 12 of 10 would be 1.2, but the bar stops at 1 while the text keeps the true count. A need of
    // 0 gives a full bar instead of a division. The rows share one display, so the unknown icon in
    // the last must also switch off the icon left by the row before.
    for (const Collected& row : {Collected{7, 10, "Star", "7/10", 0.7f, true},
                                 {12, 10, "Star", "12/10", 1, true},
                                 {3, 0, "Star", "3/0", 1, true},
                                 {0, 5, "NoSuchIcon", "0/5", 0, false}}) {
        ui->PopulateCollectablePrice(row.current, row.needed, std::string(row.icon));
        EXPECT_EQ(ui->collectableAmount->text(), row.amount);
        EXPECT_FLOAT_EQ(ui->collectableBar->localScale().x, row.bar) << row.amount;
        EXPECT_EQ(ui->collectableIcon->enabled(), row.iconShown) << row.icon;
    }
}

}  // namespace
}  // namespace glitzway::screens

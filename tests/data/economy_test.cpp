/*
 * Seeds a small catalogue, boots the database on it and checks balances, inventory, restrictions
 * and the upgrades on sale. Changes go through the models or through the collecting signal, from
 * which each element reaches the model for its kind. Several tests boot again before they read, so
 * that they see what was saved and not what a model still held in memory.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/restrictions/restriction_verifier.h"
#include "support/database_test.h"

namespace glitzway::data {
namespace {

using testing::ElementsAre;
using testing::Field;
using Element = GameElementData;

class Economy : public tests::DatabaseTest {
protected:
    Economy() {
        using Item = ItemConfigData;
        // The higher index is added first, so the order within the category has to come from the
        // index and not from the order of the rows.
        seed.Add(Item{.id = "magnet2", .category = "magnet", .index = 2});
        seed.Add(Item{.id = "magnet1", .category = "magnet"});
        seed.Add(Item{.id = "purse", .quantity = 50, .itemType = ItemType::Currency, .itemTypeKey = "HARD"});
        seed.Add(Item{.id = "price", .iapConfigId = "NoAds", .itemType = ItemType::PackCost});
        seed.Add(IAPConfigData{.id = "NoAds", .iapData = {{StoreType::All, "any"}, {StoreType::Google, "google"}}});
        // The unknown id stands before the price, so the search for the pack's cost has to get
        // past an item that the catalogue lacks.
        seed.Add(ItemGroupConfigData{.id = "pack", .items = {"purse", "unknown", "price"}});
        seed.Add(ItemGroupConfigData{
            .id = "magnet", .type = ItemGroupConfigType::Upgrades, .items = {"magnet1", "magnet2"}});
        Boot();
    }

    // Asks for the model anew, so after a Boot the amount is the one that was loaded.
    int Balance(const Key& key) { return Get<CurrencyStateModel>()->GetCurrencyAmount(key); }
};

TEST_F(Economy, ABalanceCanBeSpentToZeroButNeverOverdrawn) {
    auto currency = Get<CurrencyStateModel>();
    int unknownCurrencies = 0;
    Get<InsufficientCurrencySignal>()->AddListener([&](const CurrencyStateData&) { ++unknownCurrencies; });
    currency->IncreaseCurrency("SOFT", 10);
    currency->IncreaseCurrency("HARD", 3);

    EXPECT_FALSE(currency->SufficientCurrency("SOFT", 11));
    EXPECT_EQ(unknownCurrencies, 0);
    // This key is not the SOFT used above, and no balance exists under it, so even an amount of 0
    // is refused. That raises the signal, which a balance that is merely too low does not.
    EXPECT_FALSE(currency->SufficientCurrency(CurrenciesType::soft, 0));
    EXPECT_EQ(unknownCurrencies, 1);

    // A negative amount is ignored, or HARD would grow to 8.
    currency->DecreaseCurrency("HARD", -5);
    // The elements are judged one by one: 4 of 3 HARD is refused, yet the 10 SOFT after it are
    // spent.
    currency->DecreaseCurrency(GameElements{Element::CreateCurrency("HARD", 4), Element::CreateCurrency("SOFT", 10)});
    Boot();
    EXPECT_EQ(Balance("SOFT"), 0);
    EXPECT_EQ(Balance("HARD"), 3);
}

TEST_F(Economy, ListenersThatReenterOrThrowLoseNoChange) {
    auto currency = Get<CurrencyStateModel>();
    currency->IncreaseCurrency("SOFT", 10);
    // New currencies are added while a decrease is under way, which may move the stored balances;
    // the decrease must still land on SOFT, 10 - 4 = 6.
    Get<CurrencyDecreasingSignal>()->AddListener([&](const Element&) {
        for (const char* key : {"a", "b", "c"}) currency->IncreaseCurrency(key, 1);
        // Added after the three increases, so it throws just once, for the decrease itself. The
        // error goes to the console, and the change is saved all the same.
        Get<UpdateCurrencySignal>()->AddListener([](const CurrencyStateData&) { throw std::runtime_error("oops"); });
    });

    currency->DecreaseCurrency("SOFT", 4);

    EXPECT_EQ(engine::Console().TakeUncaught().size(), 1u);
    Boot();
    EXPECT_EQ(Balance("SOFT"), 6);
}

TEST_F(Economy, CollectedElementsReachTheirModelsAndCountForRestrictions) {
    // The purse is a currency item: it adds its configured 50 HARD, whatever the 9, and does not
    // enter the inventory. The unknown item is dropped without stopping those after it.
    Get<CollectGameElementsSignal>()->Dispatch({Element::CreateItem("unknown", 1), Element::CreateItem("purse", 9),
                                                Element::CreateItem("magnet1", 2), Element::CreateState("fans", 4),
                                                Element::CreateCurrency("SOFT", 100)});
    Boot();
    EXPECT_EQ(Balance("HARD"), 50);
    EXPECT_THAT(Get<InventoryStateModel>()->GetState().items, ElementsAre(Field(&ItemData::category, "magnet")));

    GameElements unmet;
    Get<RestrictionsNotMetSignal>()->AddListener([&](const GameElements& list) { unmet = list; });
    GameElements wanted{Element::CreateCurrency("SOFT", 100), Element::CreateItem("magnet1", 2),
                        Element::CreateState("fans", 4), Element::CreateState("maxLevel", 0)};
    EXPECT_TRUE(Get<RestrictionVerifier>()->VerifyRestrictions(wanted));
    // What the player has just meets the restrictions, so one more makes each of them fail, even
    // maxLevel, now 1. The state added below is not known and fails at 0 as well.
    for (Element& restriction : wanted) ++restriction.value;
    wanted.push_back(Element::CreateState("unheard of", 0));
    EXPECT_FALSE(Get<RestrictionVerifier>()->VerifyRestrictions(wanted));
    EXPECT_EQ(unmet, wanted);
}

TEST_F(Economy, AnItemStaysInTheInventoryAtZeroAndIsNeverOverdrawn) {
    auto inventory = Get<InventoryStateModel>();
    EXPECT_FALSE(inventory->SetItemInUse("magnet1"));
    inventory->IncreaseQuantity("magnet1", 2);
    // Taking 3 of 2 is refused as a whole; it does not bring the quantity down to 0.
    inventory->DecreaseQuantity("magnet1", 3);
    EXPECT_EQ(inventory->GetQuantity("magnet1"), 2);
    inventory->DecreaseQuantity("magnet1", 2);
    EXPECT_EQ(inventory->GetQuantity("magnet1"), 0);
    EXPECT_TRUE(inventory->HasItem("magnet1"));
}

TEST_F(Economy, TheCatalogueKnowsChainsPacksAndStoreIds) {
    auto groups = Get<ItemGroupConfigModel>();
    EXPECT_EQ(groups->GetUsedItemId("magnet"), "");
    Get<InventoryStateModel>()->IncreaseQuantity("magnet2", 1);
    Get<InventoryStateModel>()->SetItemInUse("magnet2");
    EXPECT_EQ(groups->GetUsedItemId("magnet"), "magnet2");
    EXPECT_EQ(groups->GetNextUpgradeItemId("magnet1", "magnet"), "magnet2");
    for (const char* item : {"magnet2", "purse", ""}) EXPECT_EQ(groups->GetNextUpgradeItemId(item, "magnet"), "");
    EXPECT_EQ(groups->GetPackCost("pack").value().id, "price");
    EXPECT_FALSE(groups->GetPackCost("magnet"));

    EXPECT_EQ(Get<ItemConfigModel>()->GetItemsByCategory("magnet").at(0).id, "magnet1");
    EXPECT_EQ(IAPConfigModel::GetIAPId(Get<ItemConfigModel>()->GetNoAdsIAPItem().value()), "google");
    // The purchase has an id of its own for the store in use, so the general one finds nothing.
    EXPECT_FALSE(Get<IAPConfigModel>()->GetIAPByPurchaseId("any"));
}

/// Six levels of shoes at 100 coins a level, and chains that no shop sells.
class UpgradesOnSale : public tests::DatabaseTest {
protected:
    UpgradesOnSale() {
        std::vector<std::string> shoes;
        for (int level = 0; level < 6; ++level) {
            shoes.push_back(fmt::format("shoes{}", level));
            seed.Add(ItemConfigData{.id = shoes.back(), .costs = {Element::CreateCurrency("SOFT", 100 * level)}});
        }
        const auto chain = [&](std::string id, std::string category, std::vector<std::string> items) {
            return ItemGroupConfigData{.id = std::move(id),
                                       .category = std::move(category),
                                       .type = ItemGroupConfigType::Upgrades,
                                       .items = std::move(items)};
        };
        seed.Add(chain("shoes", "shoes", shoes));
        // This chain, fame and the pack hold the same items as the shoes, so what keeps them off
        // sale lies in the group itself: an empty category, the category fame, or the pack's
        // category and unset type.
        seed.Add(chain("uncategorised", "", shoes));
        seed.Add(chain("fame", "fame", shoes));
        seed.Add(chain("short", "short", {shoes.begin(), shoes.begin() + 5}));
        seed.Add(ItemGroupConfigData{.id = "pack", .category = "pack", .items = shoes});
        Boot();
    }
};

TEST_F(UpgradesOnSale, AStartedChainOffersTheLevelAfterTheOneInUseUntilItsTop) {
    // Each step puts a level in use as the store does, the level before out of use; levels merely owned, as a gift of
    // a later level may leave them, count for nothing. The short chain shares the first five items, and its top is
    // the fifth.
    struct Step {
        std::vector<int> owned;
        std::optional<int> inUse;
        std::string_view onSale, onSaleInShort;
    };
    auto groups = Get<ItemGroupConfigModel>();
    auto inventory = Get<InventoryStateModel>();
    const auto onSaleIn = [&](std::string_view id) {
        const std::optional<ItemConfigData> next = groups->GetUpgradeOnSale(groups->GetGroup(id).value());
        return next ? next->id : "";
    };
    std::optional<std::string> used;
    // The rows build on each other, as the inventory keeps what earlier ones added. With 1 and 2
    // owned but none in use nothing is on sale; with 3 in use the next is 4; with 4 in use the
    // long chain offers 5 and the short one, at its top, nothing.
    for (const auto& [owned, inUse, onSale, onSaleInShort] : {Step{{}, {}, "", ""},
                                                              {{2, 1}, {}, "", ""},
                                                              {{0}, 0, "shoes1", "shoes1"},
                                                              {{3}, 3, "shoes4", "shoes4"},
                                                              {{4}, 4, "shoes5", ""},
                                                              {{5}, 5, "", ""}}) {
        for (int level : owned) inventory->IncreaseQuantity(fmt::format("shoes{}", level), 1);
        if (inUse) {
            if (used) inventory->SetItemUnUsed(*used);
            used = fmt::format("shoes{}", *inUse);
            inventory->SetItemInUse(*used);
        }
        const std::string label = testing::PrintToString(owned);
        EXPECT_EQ(groups->GetUsedLevel(groups->GetGroup("shoes").value()), inUse) << label;
        EXPECT_EQ(onSaleIn("shoes"), onSale) << label;
        EXPECT_EQ(onSaleIn("short"), onSaleInShort) << label;
        for (const char* unsold : {"uncategorised", "fame", "pack"}) {
            EXPECT_FALSE(groups->GetUpgradeOnSale(groups->GetGroup(unsold).value())) << unsold;
        }
    }
}

}  // namespace

}  // namespace glitzway::data

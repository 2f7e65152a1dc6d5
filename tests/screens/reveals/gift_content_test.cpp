/*
 * Checks how GiftContent::Of turns a gift, plus the catalogue item it may name, into what a reveal
 * shows. A single table pairs inputs with the full expected content, and the loop compares that
 * content first and then the two answers derived from it: whether an amount is shown and whether
 * the reveal pays the double.
 */
#include "screens/reveals/gift_content.h"

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

using data::CurrencyKey;
using data::GameElementData;
using Kind = GiftContent::Kind;

// Builds a catalogue row worth a quantity of a currency; the row names its currency by the enum's
// text, not by its value.
data::ItemConfigData CurrencyItem(CurrencyKey currency, int quantity) {
    return {.id = "prize",
            .quantity = quantity,
            .itemType = data::ItemType::Currency,
            .itemTypeKey = std::string(engine::EnumName(currency))};
}

TEST(GiftContentTest, WhatAGiftGaveDecidesWhatItShowsAndWhoPaysItsDouble) {
    struct Case {
        std::string_view story;
        GameElementData gift;
        std::optional<data::ItemConfigData> item;
        GiftContent shown;
        bool paidByReveal;
    };
    // The count of 1 differs from the item quantities below, so an amount of 2500 or 3 can come
    // only from the catalogue row.
    const GameElementData anItem = GameElementData::CreateItem("prize", 1);
    const Case cases[] = {
        {"a progress value shows its own object",
         GameElementData::CreateState("TestTokens", 7),
         std::nullopt,
         {.kind = Kind::Progress, .revealObject = "TestTokens_Unlock", .amount = 7},
         true},
        {"coins",
         GameElementData::CreateCurrency(CurrencyKey::SOFT, 300),
         std::nullopt,
         {.kind = Kind::Currency, .revealObject = "GoldReward_Unlock", .amount = 300, .currency = CurrencyKey::SOFT},
         false},
        {"Edgars",
         GameElementData::CreateCurrency(CurrencyKey::HARD, 2),
         std::nullopt,
         {.kind = Kind::Currency, .revealObject = "RazezReward_Unlock", .amount = 2, .currency = CurrencyKey::HARD},
         false},
        {"a coin item shows its quantity, not the gift's count",
         anItem,
         CurrencyItem(CurrencyKey::SOFT, 2500),
         {.kind = Kind::CurrencyItem,
          .revealObject = "GoldReward_Unlock",
          .amount = 2500,
          .currency = CurrencyKey::SOFT},
         true},
        {"an Edgar item",
         anItem,
         CurrencyItem(CurrencyKey::HARD, 3),
         {.kind = Kind::CurrencyItem, .revealObject = "RazezReward_Unlock", .amount = 3, .currency = CurrencyKey::HARD},
         true},
        {"any other item shows its name alone",
         anItem,
         data::ItemConfigData{.id = "char.viva", .name = "Viva"},
         {.kind = Kind::Item, .amount = 1, .itemName = "Viva"},
         false},
        {"an item that the catalogue lacks shows nothing", anItem, std::nullopt, {.kind = Kind::Item}, false},
    };
    for (const Case& row : cases) {
        const GiftContent shown = GiftContent::Of(row.gift, row.item);
        EXPECT_EQ(shown, row.shown) << row.story;
        // An amount and a reveal object go together. Viva has an amount of 1 but no reveal object,
        // so no amount may be shown.
        EXPECT_EQ(shown.showsAmount(), !shown.revealObject.empty()) << row.story;
        EXPECT_EQ(shown.doublePaidByReveal(), row.paidByReveal) << row.story;
    }
}

}  // namespace
}  // namespace glitzway::screens

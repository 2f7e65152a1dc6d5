/*
 * Checks how a catalogue row turns into the offer on a character's button, and whether a balance
 * covers it. The tests build rows from an app-store id, restrictions and costs, pass them to
 * CharacterOffer and compare the result. No scene or game is started; the offer depends on the row
 * alone, and only the question of affordability brings in the balances.
 */
#include "screens/characters/character_offer.h"

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

using data::CurrencyKey;
using data::GameElementData;
using Kind = CharacterOffer::Kind;

// Restrictions come before costs in the arguments, and both lists keep their order, which matters
// because the offer is read from the first entry.
data::ItemConfigData Row(std::string iap, data::GameElements restrictions, data::GameElements costs) {
    return {.id = "char.x",
            .iapConfigId = std::move(iap),
            .costs = std::move(costs),
            .restrictions = std::move(restrictions)};
}

TEST(CharacterOfferTest, TheRowDecidesHowAStarIsToBeHadAndWhatItsButtonShows) {
    const GameElementData coins = GameElementData::CreateCurrency(CurrencyKey::SOFT, 5000);
    const GameElementData edgars = GameElementData::CreateCurrency(CurrencyKey::HARD, 25);
    const GameElementData stars = GameElementData::CreateState("OBJECTIVE_STARS", 30);
    const GameElementData login = GameElementData::CreateItem("social.login", 1);
    struct Case {
        std::string_view story;
        data::ItemConfigData row;
        CharacterOffer offer;
    };
    // The rows pin an order of precedence: the app-store id first, then the first restriction,
    // then the first cost. With stars and a login as restrictions and coins as cost, the stars win
    // and the offer needs 30. Fields not named in an expected offer stand at their defaults, so a
    // price that leaked into a real-money offer would fail; an empty offer means the star is not
    // to be had.
    const Case cases[] = {
        {"for coins", Row("", {}, {coins}), {.kind = Kind::Currency, .price = 5000, .currency = CurrencyKey::SOFT}},
        {"for Edgars",
         Row("", {}, {edgars, coins}),
         {.kind = Kind::Currency, .price = 25, .currency = CurrencyKey::HARD}},
        {"a key that is not Edgars' shows coins",
         Row("", {}, {GameElementData::CreateCurrency("GEMS", 3)}),
         {.kind = Kind::Currency, .price = 3, .currency = CurrencyKey::SOFT}},
        {"an app-store product sells it for real money, whatever else the row says",
         Row("iap.star", {stars}, {coins}),
         {.kind = Kind::RealMoney}},
        {"a progress restriction earns it by collecting, before any cost",
         Row("", {stars, login}, {coins}),
         {.kind = Kind::Collectable, .collectible = "OBJECTIVE_STARS", .needed = 30}},
        {"an item restriction asks for a login", Row("", {login}, {coins}), {.kind = Kind::Login}},
        {"a currency restriction leaves it not to be had", Row("", {edgars}, {coins}), {}},
        {"no cost, no restriction: not to be had", Row("", {}, {}), {}},
        {"a first cost that is no currency: not to be had", Row("", {}, {login, coins}), {}},
    };
    for (const Case& row : cases) EXPECT_EQ(CharacterOffer::For(row.row), row.offer) << row.story;
}

TEST(CharacterOfferTest, OnlyAStarSoldForACurrencyThatTheBalanceCoversIsAffordable) {
    const GameElementData coins = GameElementData::CreateCurrency(CurrencyKey::SOFT, 5000);
    const GameElementData edgars = GameElementData::CreateCurrency(CurrencyKey::HARD, 25);
    // A price of 0 is covered by every balance used here, so a refusal can come only from the kind
    // of the offer.
    const GameElementData free = GameElementData::CreateCurrency(CurrencyKey::SOFT, 0);
    const GameElementData login = GameElementData::CreateItem("social.login", 1);
    struct Case {
        std::string_view story;
        data::ItemConfigData row;
        int coins, edgars;
        bool affordable;
    };
    // The price may equal the balance: 5,000 coins buy at 5,000, and 4,999 do not. Each currency
    // is judged alone, so 99,999 coins do not make up for the one Edgar missing from 25. The last
    // three rows have ample balances and are refused because they are not sold for a currency.
    const Case cases[] = {
        {"coins that cover the price", Row("", {}, {coins}), 5000, 0, true},
        {"one coin short", Row("", {}, {coins}), 4999, 99, false},
        {"Edgars that cover the price", Row("", {}, {edgars}), 0, 25, true},
        {"coins do not pay for an Edgar price", Row("", {}, {edgars}), 99999, 24, false},
        {"a star that a login brings, however cheap its cost", Row("", {login}, {free}), 99999, 99, false},
        {"a star sold for real money", Row("iap.star", {}, {coins}), 99999, 99, false},
        {"a star without a cost", Row("", {}, {}), 99999, 99, false},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(CharacterOffer::For(row.row).AffordableWith(row.coins, row.edgars), row.affordable) << row.story;
    }
}

// Unlike the offer, which looks at the first cost only, this search passes over the login and
// finds the Edgars in second place.
TEST(CharacterOfferTest, ThePurchaseTakesTheFirstCostInACurrencyWhereverItStands) {
    const GameElementData edgars = GameElementData::CreateCurrency(CurrencyKey::HARD, 25);
    const GameElementData login = GameElementData::CreateItem("social.login", 1);
    const std::optional<GameElementData> cost = CharacterOffer::CurrencyCost(Row("", {}, {login, edgars}));
    ASSERT_TRUE(cost);
    EXPECT_TRUE(*cost == edgars);
    EXPECT_EQ(cost->value, 25);
    // Without a cost in a currency the result is empty, so a caller must test it before reading
    // the value.
    EXPECT_FALSE(CharacterOffer::CurrencyCost(Row("iap.star", {}, {login})));
}

}  // namespace
}  // namespace glitzway::screens

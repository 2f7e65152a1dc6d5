/*
 * Feeds typed properties to CurrencyAmount::Read and compares the coins and Edgars it reads from
 * their text.
 */
#include "screens/shop/currency_amount.h"

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

using data::PropertyType;

TEST(CurrencyAmountTest, ThePropertysTypeSaysWhichCurrencyItsValueHolds) {
    struct Case {
        PropertyType type;
        std::string_view value;
        // Empty means that the type holds no currency, as for a String of "500". A currency type
        // with unreadable text gives an amount of zeros instead, and in a pair only the unreadable
        // half is lost: "many,5" still gives 5 Edgars.
        std::optional<CurrencyAmount> amount;
    };
    const Case cases[] = {
        {PropertyType::Bool, "500", CurrencyAmount{.coins = 500}},
        {PropertyType::Float, "7", CurrencyAmount{.edgars = 7}},
        {PropertyType::Image, "200,5", CurrencyAmount{.coins = 200, .edgars = 5}},
        {PropertyType::Image, "300", CurrencyAmount{.coins = 300}},
        {PropertyType::Image, "many,5", CurrencyAmount{.edgars = 5}},
        {PropertyType::Bool, "lots", CurrencyAmount{}},
        {PropertyType::String, "500", std::nullopt},
        {PropertyType::Int, "500", std::nullopt},
    };
    for (const auto& [type, value, amount] : cases) {
        EXPECT_EQ(CurrencyAmount::Read({"amount", type, std::string(value)}), amount) << value;
    }
}

}  // namespace
}  // namespace glitzway::screens

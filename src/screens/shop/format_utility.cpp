/*
 * Turns amounts, currency keys and labels into display text, and keeps no state.
 */
#include "screens/shop/format_utility.h"

#include "engine/base/text.h"

namespace glitzway::screens::FormatUtility {

std::string GetCommaFormatedPrice(int price) {
    return engine::GroupedText(price);
}

std::string GetCurrencyName(data::CurrencyKey currency, int amount) {
    switch (currency) {
        case data::CurrencyKey::SOFT: return amount == 1 ? "coin" : "coins";
        case data::CurrencyKey::HARD: return amount == 1 ? "Edgar" : "Edgars";
    }
    // Reached only by a key that is neither SOFT nor HARD.
    return "";
}

std::string FL2UR2L(std::string_view text) {
    if (text.size() < 2) return engine::ToUpper(text);
    // The rest keeps its case, so "bigBox" becomes "BigBox".
    return engine::ToUpper(text.substr(0, 1)) + std::string(text.substr(1));
}

}  // namespace glitzway::screens::FormatUtility

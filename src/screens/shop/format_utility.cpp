#include "screens/shop/format_utility.h"

#include "engine/base/text.h"

namespace glitzway::screens::FormatUtility {

std::string GetCommaFormatedPrice(int price) {
    return engine::GroupedText(price);
}

std::string GetCommaFormatedPrice(std::string_view price) {
    std::string grouped;
    for (std::size_t i = 0; i < price.size(); ++i) {
        if (i > 0 && (price.size() - i) % 3 == 0) grouped += ',';
        grouped += price[i];
    }
    return grouped;
}

std::string GetCurrencyName(data::CurrencyKey currency, int amount) {
    switch (currency) {
        case data::CurrencyKey::SOFT: return amount == 1 ? "Coin" : "Coins";
        case data::CurrencyKey::HARD: return amount == 1 ? "Edgar" : "Edgars";
    }
    return "";
}

std::string FL2UR2L(std::string_view text) {
    if (text.size() < 2) return engine::ToUpper(text);
    return engine::ToUpper(text.substr(0, 1)) + std::string(text.substr(1));
}

}  // namespace glitzway::screens::FormatUtility

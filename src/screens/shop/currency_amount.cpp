/*
 * Splits a property's text at its commas and lets the property's type decide which balance each
 * piece fills.
 */
#include "screens/shop/currency_amount.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace glitzway::screens {

std::optional<CurrencyAmount> CurrencyAmount::Read(const data::GenericPropertyData& amount) {
    const std::vector<std::string> pieces = engine::Split(amount.value, ",");
    // A missing piece counts 0 just like an unreadable one, so the Image amount "500" gives 500
    // coins and 0 Edgars after the warning.
    const auto piece = [&](std::size_t i) { return i < pieces.size() ? engine::ParseInt(pieces[i]).value_or(0) : 0; };
    switch (amount.type) {
        case data::PropertyType::Bool: return CurrencyAmount{.coins = piece(0)};
        case data::PropertyType::Float: return CurrencyAmount{.edgars = piece(0)};
        case data::PropertyType::Image:
            if (pieces.size() < 2) engine::LogWarning("The amount '{}' names no Edgars", amount.value);
            return CurrencyAmount{.coins = piece(0), .edgars = piece(1)};
        default: return std::nullopt;
    }
}

}  // namespace glitzway::screens

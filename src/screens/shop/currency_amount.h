#pragma once

#include <optional>

#include "data/records/generic_property_data.h"

namespace glitzway::screens {

/// The coins and Edgars that a currency pack or a free offer gives, as its "amount" property holds them: the type of
/// the property says which. A Bool property holds coins, a Float property Edgars, and an Image property both, coins
/// first and Edgars after a comma. A piece that is no whole number counts 0, and so do missing Edgars. Values in,
/// values out.
struct CurrencyAmount {
    int coins = 0;
    int edgars = 0;

    /// None for a property of any other type, which gives nothing.
    static std::optional<CurrencyAmount> Read(const data::GenericPropertyData& amount);

    bool operator==(const CurrencyAmount&) const = default;
};

}  // namespace glitzway::screens

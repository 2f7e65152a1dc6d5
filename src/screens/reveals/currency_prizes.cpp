/*
 * Builds the names of reveal objects: one of two fixed names for a currency, a suffixed name for
 * other prizes.
 */
#include "screens/reveals/currency_prizes.h"

namespace glitzway::screens {

std::string_view CurrencyPrefab(data::CurrencyKey currency) {
    return currency == data::CurrencyKey::HARD ? "RazezReward_Unlock" : "GoldReward_Unlock";
}

std::string PrizePrefab(std::string_view name) {
    return std::string(name) + "_Unlock";
}

}  // namespace glitzway::screens

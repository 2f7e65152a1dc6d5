#include "screens/reveals/currency_prizes.h"

namespace glitzway::screens {

std::string_view CurrencyPrefab(runner::Currency::Type type) {
    return type == runner::Currency::Type::HARD ? "RazezReward_Unlock" : "GoldReward_Unlock";
}

runner::Currency::Type CurrencyOfKey(std::string_view key) {
    return key == "HARD" ? runner::Currency::Type::HARD : runner::Currency::Type::SOFT;
}

}  // namespace glitzway::screens

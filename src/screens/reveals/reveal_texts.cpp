/*
 * Turns amounts and currency types into the words and reveal object names that the reveals show.
 */
#include "screens/reveals/reveal_texts.h"

#include <cstdlib>

namespace glitzway::screens {

std::string CommaFormatted(int amount) {
    // Widened before abs, because the lowest int has no positive counterpart in int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(amount)));
    std::string grouped = amount < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: "1234567" gets one before the
        // 2, with six left, and before the 5, with three left, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string CurrencyName(runner::Currency::Type type, int amount) {
    const bool one = amount == 1;
    if (type == runner::Currency::Type::HARD) return one ? "Razez" : "Edgars";
    return one ? "Coin" : "Coins";
}

std::string_view CurrencyPrefab(runner::Currency::Type type) {
    return type == runner::Currency::Type::HARD ? "RazezReward_Unlock" : "GoldReward_Unlock";
}

runner::Currency::Type CurrencyOfKey(std::string_view key) {
    return key == "HARD" ? runner::Currency::Type::HARD : runner::Currency::Type::SOFT;
}

}  // namespace glitzway::screens

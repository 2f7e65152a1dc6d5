#pragma once

#include <string>
#include <string_view>

#include "runner/world/pickup.h"

namespace glitzway::screens {

/// "1,500": groups of three digits split by commas.
std::string CommaFormatted(int amount);
/// "Coin" or "Coins", "Edgar" or "Edgars".
std::string CurrencyName(runner::Currency::Type type, int amount);
/// The reveal object of a currency, under "UnlockPrefabs/".
std::string_view CurrencyPrefab(runner::Currency::Type type);
/// The currency that a key such as "HARD" names; anything else is soft.
runner::Currency::Type CurrencyOfKey(std::string_view key);

}  // namespace glitzway::screens

#pragma once

#include <string>
#include <string_view>

#include "data/economy/currency_key.h"

namespace glitzway::screens {

/// The reveal object of a currency, under "UnlockPrefabs/".
std::string_view CurrencyPrefab(data::CurrencyKey currency);
/// The reveal object of a character, a power-up or a progress value, named after it under "UnlockPrefabs/".
std::string PrizePrefab(std::string_view name);

}  // namespace glitzway::screens

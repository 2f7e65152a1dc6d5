#pragma once

#include <string_view>

#include "data/economy/currency_key.h"

namespace glitzway::screens {

/// The reveal object of a currency, under "UnlockPrefabs/".
std::string_view CurrencyPrefab(data::CurrencyKey currency);

}  // namespace glitzway::screens

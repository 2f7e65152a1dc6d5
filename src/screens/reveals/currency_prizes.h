#pragma once

#include <string_view>

#include "runner/world/pickup.h"

namespace glitzway::screens {

/// The reveal object of a currency, under "UnlockPrefabs/".
std::string_view CurrencyPrefab(runner::Currency::Type type);
/// The currency that a key such as "HARD" names; anything else is soft.
runner::Currency::Type CurrencyOfKey(std::string_view key);

}  // namespace glitzway::screens

#pragma once

#include <string>
#include <string_view>

#include "data/economy/currency_key.h"

namespace glitzway::screens {

/// How the screens write amounts and currency names.
namespace FormatUtility {

/// "1,234,567"; 0 is "0".
std::string GetCommaFormatedPrice(int price);
/// "coin" or "coins", "Edgar" or "Edgars": the singular for an amount of 1. The coins are no name, the Edgars are.
std::string GetCurrencyName(data::CurrencyKey currency, int amount);
/// The first character in upper case; a text shorter than two characters all of it.
std::string FL2UR2L(std::string_view text);

}  // namespace FormatUtility

}  // namespace glitzway::screens

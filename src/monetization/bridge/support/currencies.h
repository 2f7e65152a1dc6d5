#pragma once

#include <string>

#include "engine/base/decimal.h"

namespace glitzway::monetization {

/// An amount in the minor units of its ISO 4217 currency: 0.99 USD is 99, and 120 JPY is 120. An unknown code gives 0
/// and a warning. Throws when the package's list of currencies cannot be read.
int ConvertCurrency(const std::string& code, engine::Decimal amount);

}  // namespace glitzway::monetization

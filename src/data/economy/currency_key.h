#pragma once

#include <string_view>

#include "engine/types/enum_names.h"

namespace glitzway::data {

/// The game's two currencies, named as rows, saves and the server key them: "SOFT" for coins, "HARD" for Edgars. A
/// `Key` takes either member for its name, and a coin or an Edgar on the track carries one as its type.
enum class CurrencyKey { SOFT, HARD };
inline void DescribeEnum(engine::EnumNames<CurrencyKey>& names) {
    names.InOrder({"SOFT", "HARD"});
}

/// The currency that a row's key names: "HARD" is Edgars, and any other key reads as coins, as rows always have.
constexpr CurrencyKey CurrencyKeyOf(std::string_view key) {
    return key == "HARD" ? CurrencyKey::HARD : CurrencyKey::SOFT;
}

}  // namespace glitzway::data

#pragma once

#include "data/records/game_element_data.h"

namespace glitzway::data {

struct CurrencyStateData {
    static constexpr std::string_view GetStateName() { return "currencyState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;
    /// No action takes a balance below 0, so a row that holds one has been damaged.
    void CheckUsable() const;

    /// A currency gets its entry with its first increase.
    GameElements currencies;
};

}  // namespace glitzway::data

/*
 * Stores the balances as one JSON member, prints them for the log, and refuses a record with a
 * negative balance.
 */
#include "data/economy/currency_state_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void CurrencyStateData::Describe(engine::Fields& fields) {
    fields("currencies", currencies);
}

void CurrencyStateData::CheckUsable() const {
    // Balances of 5 and 0 pass, as does an empty list; the first one below 0 throws.
    for (const GameElementData& balance : currencies) {
        if (balance.value < 0)
            throw engine::JsonError(fmt::format("the balance of {} is {}", balance.key, balance.value));
    }
}

std::string CurrencyStateData::ToLogString() const {
    return fmt::format("CurrencyStateData: Currencies:{}", ArrayString(currencies));
}

}  // namespace glitzway::data

/*
 * Formats item and virtual currency records as one line of readable text, tagged with the type's
 * name; the JSON of events is built elsewhere.
 */
#include "monetization/analytics/event_records.h"

#include <fmt/format.h>

namespace glitzway::monetization {

std::string TransactionItemData::ToString() const {
    return fmt::format("[TransactionItemData] Amount: {} Name: {} Type: {}", itemAmount, itemName, itemType);
}

std::string VirtualCurrencyData::ToString() const {
    return fmt::format("[VirtualCurrencyData] Amount: {} Name: {} Type: {}", virtualCurrencyAmount, virtualCurrencyName,
                       virtualCurrencyType);
}

}  // namespace glitzway::monetization

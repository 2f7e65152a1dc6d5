#include "data/economy/currency_state_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void CurrencyStateData::Describe(engine::Fields& fields) {
    fields("currencies", currencies);
}

std::string CurrencyStateData::ToLogString() const {
    return fmt::format("CurrencyStateData: Currencies:{}", ArrayString(currencies));
}

}  // namespace glitzway::data

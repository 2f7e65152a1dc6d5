/*
 * Turns what a gift gave into what its reveal shows, choosing by the gift's type and, for an item,
 * by its catalogue row.
 */
#include "screens/reveals/gift_content.h"

#include "screens/reveals/currency_prizes.h"

namespace glitzway::screens {

namespace {

GiftContent OfCurrency(GiftContent::Kind kind, data::CurrencyKey currency, int amount) {
    return {
        .kind = kind, .revealObject = std::string(CurrencyPrefab(currency)), .amount = amount, .currency = currency};
}

}  // namespace

GiftContent GiftContent::Of(const data::GameElementData& gift, const std::optional<data::ItemConfigData>& item) {
    switch (gift.type) {
        case data::GameElementType::State:
            return {.kind = Kind::Progress, .revealObject = PrizePrefab(gift.key), .amount = gift.value};
        case data::GameElementType::Currency:
            return OfCurrency(Kind::Currency, data::CurrencyKeyOf(gift.key), gift.value);
        // Leaves the switch, since an item needs its catalogue row to be told apart.
        case data::GameElementType::Item: break;
    }
    if (item && item->itemType == data::ItemType::Currency)
        return OfCurrency(Kind::CurrencyItem, data::CurrencyKeyOf(item->itemTypeKey), item->quantity);
    // An item missing from the catalogue ends here too, with amount 0 and an empty name.
    return {.kind = Kind::Item, .amount = item ? item->quantity : 0, .itemName = item ? item->name : ""};
}

}  // namespace glitzway::screens

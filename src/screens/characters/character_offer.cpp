/*
 * Works out from a catalogue row how a star is sold, and whether given balances cover its price.
 * For looks at the first cost only, while CurrencyCost searches them all, so a row can have a
 * currency cost and still yield an offer of another kind.
 */
#include "screens/characters/character_offer.h"

#include <algorithm>

namespace glitzway::screens {

using data::GameElementType;

CharacterOffer CharacterOffer::For(const data::ItemConfigData& item) {
    if (!item.iapConfigId.empty()) return {.kind = Kind::RealMoney};
    if (!item.restrictions.empty()) {
        const data::GameElementData& restriction = item.restrictions.front();
        switch (restriction.type) {
            case GameElementType::State:
                return {.kind = Kind::Collectable, .collectible = restriction.key, .needed = restriction.value};
            case GameElementType::Item: return {.kind = Kind::Login};
            case GameElementType::Currency: return {};
        }
    }
    if (item.costs.empty() || item.costs.front().type != GameElementType::Currency) return {};
    const data::GameElementData& cost = item.costs.front();
    return {.kind = Kind::Currency, .price = cost.value, .currency = data::CurrencyKeyOf(cost.key)};
}

bool CharacterOffer::AffordableWith(int coins, int edgars) const {
    // The kind is tested first because other offers leave the price at 0, which an empty purse
    // would cover. At 50 HARD, 900 coins with 40 edgars fall short.
    return kind == Kind::Currency && (currency == data::CurrencyKey::HARD ? edgars : coins) >= price;
}

std::optional<data::GameElementData> CharacterOffer::CurrencyCost(const data::ItemConfigData& item) {
    auto found = std::ranges::find(item.costs, GameElementType::Currency, &data::GameElementData::type);
    return found == item.costs.end() ? std::nullopt : std::optional(*found);
}

}  // namespace glitzway::screens

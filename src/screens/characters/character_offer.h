#pragma once

#include <optional>
#include <string>

#include "data/catalog/item_config_data.h"
#include "data/economy/currency_key.h"

namespace glitzway::screens {

/// How the character store offers a star that the player does not own, read from its catalogue row. A product of the
/// app store sells it for real money, whatever else the row says; otherwise its first restriction decides: a progress
/// value earns it by collecting, an item by logging in to the social network, and any other restriction leaves it
/// not to be had. A row without restrictions sells it for its first cost when that is a currency, and not at all
/// otherwise. Values in, values out.
struct CharacterOffer {
    enum class Kind { None, Currency, Collectable, RealMoney, Login };

    Kind kind = Kind::None;
    /// For `Currency`, the price on the button and the currency whose icon goes with it, as `CurrencyKeyOf` reads
    /// the cost's key.
    int price = 0;
    data::CurrencyKey currency = data::CurrencyKey::SOFT;
    /// For `Collectable`, the progress value that is counted and how much of it earns the star.
    std::string collectible;
    int needed = 0;

    static CharacterOffer For(const data::ItemConfigData& item);

    /// What buying the star takes in a currency, as its purchase is reported, and whose shop opens when the player is
    /// short of it: the row's first cost in a currency, which need not be its first cost. None when no cost is.
    static std::optional<data::GameElementData> CurrencyCost(const data::ItemConfigData& item);

    /// Whether the player could buy the star at once with these balances: only a star sold for a currency, and only
    /// when that balance covers the price. The map's mark on the store button promises no more than this.
    bool AffordableWith(int coins, int edgars) const;

    bool operator==(const CharacterOffer&) const = default;
};

}  // namespace glitzway::screens

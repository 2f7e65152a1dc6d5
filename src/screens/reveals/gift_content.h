#pragma once

#include <optional>
#include <string>

#include "data/catalog/item_config_data.h"
#include "data/economy/currency_key.h"
#include "data/records/game_element_data.h"

namespace glitzway::screens {

/// What an opened gift or mystery box shows, read from what it gave and, for an item, the item's catalogue row (none
/// where the catalogue lacks it). A progress value shows its own reveal object and its amount; a currency, or an item
/// that grants one, shows the currency's object, the amount and the currency's name; any other item shows its name
/// alone. Only what shows an amount can be doubled. Values in, values out.
struct GiftContent {
    enum class Kind { Progress, Currency, CurrencyItem, Item };

    Kind kind = Kind::Item;
    /// The reveal object's template, under "UnlockPrefabs/"; empty for a name alone.
    std::string revealObject;
    /// The amount that the name shows and a doubling counts from: the item's quantity for an item.
    int amount = 0;
    /// The currency named after the amount; none for a progress value or an item shown by its name.
    std::optional<data::CurrencyKey> currency;
    /// The name of an item shown alone, or nothing.
    std::string itemName;

    static GiftContent Of(const data::GameElementData& gift, const std::optional<data::ItemConfigData>& item);

    bool showsAmount() const { return kind != Kind::Item; }
    /// Whether the doubled half is the reveal's to pay: the video's own credit pays a currency, but not a progress
    /// value or a currency item.
    bool doublePaidByReveal() const { return kind == Kind::Progress || kind == Kind::CurrencyItem; }

    bool operator==(const GiftContent&) const = default;
};

}  // namespace glitzway::screens

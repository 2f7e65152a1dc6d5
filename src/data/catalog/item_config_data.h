#pragma once

#include "data/database/table_rows.h"
#include "data/records/asset_data.h"
#include "data/records/game_element_data.h"
#include "data/records/generic_property_data.h"

namespace glitzway::data {

enum class ItemType { Item, Currency, Reward, PackCost };
void DescribeEnum(engine::EnumNames<ItemType>& names);

/// Anything that can be bought or granted. Its id ends up in players' saves, so it must never be renamed.
struct ItemConfigData : ConfigRow<ItemConfigData> {
    static constexpr std::string_view GetTableName() { return "item_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    /// Empty unless the item is sold for real money.
    std::string iapConfigId;
    /// What one grant gives.
    int quantity = 1;
    std::string category;
    int index = 1;
    std::string currencyKey;
    ItemType itemType = ItemType::Item;
    /// For a currency item, the currency that it grants.
    std::string itemTypeKey;
    GameElements costs;
    /// The price when `costs` is empty.
    GameElements alternativeCosts;
    GameElements restrictions;
    Assets assets;
    Properties properties;
};

}  // namespace glitzway::data

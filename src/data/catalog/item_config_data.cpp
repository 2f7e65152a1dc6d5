/*
 * Names the fields of an item row for `engine::Fields` and prints the row as multi-line text for
 * the log. The names of the `ItemType` values are given here too, apart from the enum's own
 * declaration.
 */
#include "data/catalog/item_config_data.h"

#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

void DescribeEnum(engine::EnumNames<ItemType>& names) {
    // The names pair with the enum by position, Item first and PackCost last, so a new or moved
    // value must change in both places.
    names.InOrder({"Item", "Currency", "Reward", "PackCost"});
}

void ItemConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("iapConfigId", iapConfigId);
    fields("quantity", quantity);
    fields("category", category);
    fields("index", index);
    fields("currencyKey", currencyKey);
    fields("itemType", itemType);
    fields("itemTypeKey", itemTypeKey);
    fields("costs", costs);
    fields("alternativeCosts", alternativeCosts);
    fields("restrictions", restrictions);
    fields("assets", assets);
    fields("properties", properties);
}

// Arguments fill the placeholders by position, so a new field needs the same place in both lists.
std::string ItemConfigData::ToLogString() const {
    return fmt::format(
        "ItemConfigData: Id: {}, Name: {}, IAPConfigID: {}, Quantity: {}, Category: {}, Index: {},\n\tCurrencyKey: {},"
        "\n\tItemType: {},\n\tItemKeyType: {}\n\tCost: {},\n\tAlternativeCost: {},\n\tRestrictions: {},"
        "\n\tAssets: {},\n\tProperties: {}",
        id, name, iapConfigId, quantity, category, index, currencyKey, itemType, itemTypeKey, ArrayString(costs),
        ArrayString(alternativeCosts), ArrayString(restrictions), ArrayString(assets), ArrayString(properties));
}

}  // namespace glitzway::data

#pragma once

#include "data/catalog/item_config_data.h"
#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::data {

class InventoryStateModel;
class ItemConfigModel;

enum class ItemGroupConfigType { Pack, Upgrades };
void DescribeEnum(engine::EnumNames<ItemGroupConfigType>& names);

struct ItemGroupConfigData : ConfigRow<ItemGroupConfigData> {
    static constexpr std::string_view GetTableName() { return "item_group_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    std::string name;
    std::string category;
    int index = 1;
    ItemGroupConfigType type = ItemGroupConfigType::Pack;
    /// The items of a pack, one of which carries its price; or the levels of an upgrade, first level first.
    std::vector<std::string> items;
    GameElements restrictions;
    Assets assets;
    Properties properties;
};

/// Packs and upgrade chains. An unknown id gives none, or the empty value of the field asked for.
class ItemGroupConfigModel : public ConfigModel<ItemGroupConfigData> {
public:
    void Inject(engine::Injector& inject) override;

    std::optional<ItemGroupConfigData> GetGroup(std::string_view id) const;
    std::optional<ItemGroupConfigData> GetGroupByName(std::string_view name) const;
    std::optional<ItemGroupConfigData> GetGroupByCategory(const Key& category) const;
    /// Sorted by index.
    std::vector<ItemGroupConfigData> GetAllGroups() const;

    int GetIndex(std::string_view id) const;
    ItemGroupConfigType GetItemGroupType(std::string_view id) const;
    std::vector<std::string> GetItemIds(std::string_view id) const;
    GameElements GetRestrictions(std::string_view id) const;
    Assets GetAssets(std::string_view id) const;

    /// The level of a chain that the player has in use; empty when there is none.
    std::string GetUsedItemId(std::string_view groupId) const;
    std::string GetUsedItemId(const ItemGroupConfigData& itemGroup) const;
    /// The level of the chain's item in use: how the shop, the store and the map's mark all read what is owned. None
    /// when nothing of the chain is in use.
    std::optional<int> GetUsedLevel(const ItemGroupConfigData& itemGroup) const;
    /// Empty after the last level, and for an item that is not in the chain.
    std::string GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const;
    /// The item that carries a pack's price.
    std::optional<ItemConfigData> GetPackCost(std::string_view groupId) const;
    /// The level of a chain that the shop sells next: the one after the level in use, until the top is. None for a
    /// pack, for a group with no category or of fame gifts, and for a chain of which nothing is in use.
    std::optional<ItemConfigData> GetUpgradeOnSale(const ItemGroupConfigData& group) const;

    /// The groups that fame levels give away, which no shop sells.
    static constexpr std::string_view kFameCategory = "fame";

private:
    engine::Injected<ItemConfigModel> _itemConfigModel;
    engine::Injected<InventoryStateModel> _inventoryStateModel;
};

}  // namespace glitzway::data

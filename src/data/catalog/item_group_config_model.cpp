/*
 * Answers for two kinds of item group: packs, whose price sits on one of their items, and upgrade
 * chains, whose items are levels in order. For a chain, the inventory's items in use give the
 * current item, `UpgradeChain` turns it into a level, and the item model supplies the row of the
 * level to sell. Calls that suit one kind check the group's type first and give an empty answer
 * for the other.
 */
#include "data/catalog/item_group_config_model.h"

#include "data/catalog/item_config_model.h"
#include "data/catalog/upgrade_chain.h"
#include "data/economy/inventory_state_model.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::data {

using util::ICollectionExtensions::ArrayString;

namespace {

// Logs an error as well as refusing, so callers for whom a pack is an ordinary case should check
// the type themselves before they get here.
bool CheckIsUpgradeChain(const ItemGroupConfigData& group) {
    if (group.type == ItemGroupConfigType::Upgrades) return true;
    engine::LogError("Attempted to get next item upgrade for an item group of type: {}", group.type);
    return false;
}

}  // namespace

void DescribeEnum(engine::EnumNames<ItemGroupConfigType>& names) {
    // Must keep the order of the enum, since each name belongs to the value at its position.
    names.InOrder({"Pack", "Upgrades"});
}

void ItemGroupConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("category", category);
    fields("index", index);
    fields("type", type);
    fields("items", items);
    fields("restrictions", restrictions);
    fields("assets", assets);
    fields("properties", properties);
}

std::string ItemGroupConfigData::ToLogString() const {
    return fmt::format(
        "ItemGroupConfigData: Id: {}, Name: {},  Category: {}, Index: {}\n\tType: {},\n\tRestrictions: {},"
        "\n\tItemIds: {}\n\tAssets: {},\n\tProperties: {}",
        id, name, category, index, type, ArrayString(restrictions), ArrayString(items), ArrayString(assets),
        ArrayString(properties));
}

void ItemGroupConfigModel::Inject(engine::Injector& inject) {
    ConfigModel::Inject(inject);
    inject(_itemConfigModel, _inventoryStateModel);
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroup(std::string_view id) const {
    return CopyOf(FindRow(id));
}

std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByName(std::string_view name) const {
    return CopyOf(FindBy(_configs, &ItemGroupConfigData::name, name));
}

// Several groups can share a category; this gives the first in table order, not the one with the
// lowest index.
std::optional<ItemGroupConfigData> ItemGroupConfigModel::GetGroupByCategory(const Key& category) const {
    return CopyOf(FindBy(_configs, &ItemGroupConfigData::category, category.name));
}

std::vector<ItemGroupConfigData> ItemGroupConfigModel::GetAllGroups() const {
    return SortedBy(_configs, &ItemGroupConfigData::index);
}

int ItemGroupConfigModel::GetIndex(std::string_view id) const {
    return FieldOf(FindRow(id), &ItemGroupConfigData::index);
}

ItemGroupConfigType ItemGroupConfigModel::GetItemGroupType(std::string_view id) const {
    return FieldOf(FindRow(id), &ItemGroupConfigData::type);
}

std::vector<std::string> ItemGroupConfigModel::GetItemIds(std::string_view id) const {
    return FieldOf(FindRow(id), &ItemGroupConfigData::items);
}

GameElements ItemGroupConfigModel::GetRestrictions(std::string_view id) const {
    return FieldOf(FindRow(id), &ItemGroupConfigData::restrictions);
}

Assets ItemGroupConfigModel::GetAssets(std::string_view id) const {
    return FieldOf(FindRow(id), &ItemGroupConfigData::assets);
}

std::string ItemGroupConfigModel::GetUsedItemId(std::string_view groupId) const {
    const ItemGroupConfigData* group = FindRow(groupId);
    return group ? GetUsedItemId(*group) : std::string();
}

// Walks the inventory's list, not the chain: if two levels were in use at once, the one that the
// inventory lists first would win, even if it is the lower.
std::string ItemGroupConfigModel::GetUsedItemId(const ItemGroupConfigData& itemGroup) const {
    if (!CheckIsUpgradeChain(itemGroup)) return {};
    for (const ItemData& item : _inventoryStateModel->GetItemsInUse()) {
        if (std::ranges::count(itemGroup.items, item.itemConfigId) > 0) return item.itemConfigId;
    }
    return {};
}

// With nothing in use the id is empty, and `LevelOf` gives none because the chain has no such
// item.
std::optional<int> ItemGroupConfigModel::GetUsedLevel(const ItemGroupConfigData& itemGroup) const {
    return UpgradeChain::LevelOf(itemGroup, GetUsedItemId(itemGroup));
}

std::string ItemGroupConfigModel::GetNextUpgradeItemId(std::string_view itemId, std::string_view groupId) const {
    const ItemGroupConfigData* group = FindRow(groupId);
    if (!group || !CheckIsUpgradeChain(*group)) return {};
    // For items {a, b, c} the top level is 2: "b" is level 1 and leads to "c", while "c" is
    // already at the top and gives an empty id. An item listed twice counts at its last place, so
    // in {a, b, b} "b" is the top.
    const std::optional<int> level = UpgradeChain::LevelOf(*group, itemId);
    if (!level || *level >= UpgradeChain::TopLevel(*group)) return {};
    return UpgradeChain::ItemAt(*group, UpgradeChain::After(*group, *level));
}

// The first item of type PackCost is the price. An unknown group gives none quietly, while a group
// of the wrong type or a pack without a price item also logs an error.
std::optional<ItemConfigData> ItemGroupConfigModel::GetPackCost(std::string_view groupId) const {
    const ItemGroupConfigData* group = FindRow(groupId);
    if (!group) return std::nullopt;
    if (group->type != ItemGroupConfigType::Pack) {
        engine::LogError("Attempted to get cost for an item group type that is not a pack: {}", group->type);
        return std::nullopt;
    }
    for (const std::string& itemId : group->items) {
        if (_itemConfigModel->GetItemType(itemId) == ItemType::PackCost) return _itemConfigModel->GetItem(itemId);
    }
    engine::LogError("Cannot find a pack cost item for item group with id {}", groupId);
    return std::nullopt;
}

std::optional<ItemConfigData> ItemGroupConfigModel::GetUpgradeOnSale(const ItemGroupConfigData& group) const {
    if (group.category.empty() || group.category == kFameCategory) return std::nullopt;
    // Has to come before `GetUsedLevel`, which would log an error for each pack that is asked
    // about here.
    if (group.type != ItemGroupConfigType::Upgrades) return std::nullopt;
    const std::optional<int> level = GetUsedLevel(group);
    // No level in use means no offer, so the first level is never sold from here. With {a, b, c}
    // and "a" in use, the offer is "b"; with "c" in use there is none.
    if (!level || *level >= UpgradeChain::TopLevel(group)) return std::nullopt;
    return _itemConfigModel->GetItem(UpgradeChain::ItemAt(group, UpgradeChain::After(group, *level)));
}

}  // namespace glitzway::data

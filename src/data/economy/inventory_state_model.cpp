/*
 * Keeps the player's items as one list and finds an entry by its item id on every call. Increases
 * run through SetQuantity, which updates the entry or creates it from the catalogue. Changes are
 * made in memory first and then saved, and readers get copies, so a returned item does not follow
 * later changes.
 */
#include "data/economy/inventory_state_model.h"

#include "data/catalog/item_config_model.h"

namespace glitzway::data {
namespace {

// Serves const and mutable callers alike. The result points into the list, so it must not be kept
// across a push_back, which may move the entries.
auto* FindItem(auto& inventory, std::string_view itemConfigId) {
    return FindBy(inventory.items, &ItemData::itemConfigId, itemConfigId);
}

}  // namespace

void InventoryStateData::Describe(engine::Fields& fields) {
    fields("items", items);
}

std::string InventoryStateData::ToLogString() const {
    std::string text = "InventoryStateData: ";
    for (const ItemData& item : items) text += item.ToString() + '\n';
    return text;
}

void InventoryStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_itemConfigModel);
}

int InventoryStateModel::GetIndex(std::string_view itemConfigId) const {
    return IndexBy(_data.items, &ItemData::itemConfigId, itemConfigId);
}

std::optional<ItemData> InventoryStateModel::GetItem(std::string_view itemConfigId) const {
    return CopyOf(FindItem(_data, itemConfigId));
}

std::vector<ItemData> InventoryStateModel::GetItemsByCategory(const Key& category) const {
    return FindAllBy(_data.items, &ItemData::category, category.name);
}

bool InventoryStateModel::ItemInUse(std::string_view itemConfigId) const {
    return FieldOf(FindItem(_data, itemConfigId), &ItemData::inUse);
}

std::vector<ItemData> InventoryStateModel::GetItemsInUse() const {
    return FindAllBy(_data.items, &ItemData::inUse, true);
}

bool InventoryStateModel::SetItemUsability(std::string_view itemConfigId, bool isUsable) {
    ItemData* item = FindItem(_data, itemConfigId);
    // Leaves before the save, so nothing is written for an item that is not owned.
    if (!item) return false;
    item->inUse = isUsable;
    return Save();
}

bool InventoryStateModel::SetAllItemsUnUsed() {
    // Clears every flag first and saves once, not once per item.
    for (ItemData& item : _data.items) item.inUse = false;
    return Save();
}

int InventoryStateModel::GetQuantity(std::string_view itemConfigId) const {
    return FieldOf(FindItem(_data, itemConfigId), &ItemData::quantity);
}

bool InventoryStateModel::IncreaseQuantity(const GameElementData& gameElement) {
    return IncreaseQuantity(gameElement.key, gameElement.value);
}

bool InventoryStateModel::IncreaseQuantity(std::string_view itemConfigId, int amount) {
    // The sum below starts from the stored quantity, so the state has to be loaded before it is
    // read.
    EnsureLoaded();
    // An item not owned counts as 0, so 0 plus 3 sets 3. A sum too large for an int stops at the
    // limit and does not wrap round to a negative quantity.
    return SetQuantity(itemConfigId, SaturatingSum(GetQuantity(itemConfigId), amount));
}

bool InventoryStateModel::SetQuantity(std::string_view itemConfigId, int amount) {
    // An owned item is changed without asking the catalogue, so it can still change after its
    // catalogue entry is gone.
    if (ItemData* item = FindItem(_data, itemConfigId)) {
        item->quantity = amount;
    } else if (std::optional<ItemConfigData> config = _itemConfigModel->GetItem(itemConfigId)) {
        _data.items.push_back({.itemConfigId = config->id, .quantity = amount, .category = config->category});
    } else {
        engine::LogError("Attempted to access non existing item config");
        return false;
    }
    return Save();
}

bool InventoryStateModel::DecreaseQuantity(std::string_view itemConfigId, int amount) {
    ItemData* item = FindItem(_data, itemConfigId);
    // With 5 held, taking 5 leaves an entry of 0, while taking 6 logs a warning and leaves 5.
    if (item && item->quantity >= amount) {
        item->quantity -= amount;
    } else if (item) {
        engine::LogWarning("Tried to decrease {} by {} when only {} are available", itemConfigId, amount,
                           item->quantity);
    }
    return Save();
}

bool InventoryStateModel::VerifyRestriction(const GameElementData& restriction) const {
    // Elements of other types fail whatever their value. An item with a required value of 0 passes
    // even when it is not owned.
    return restriction.type == GameElementType::Item && GetQuantity(restriction.key) >= restriction.value;
}

}  // namespace glitzway::data

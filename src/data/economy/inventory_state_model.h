#pragma once

#include "data/models/state_model.h"
#include "data/records/game_element_data.h"
#include "data/records/item_data.h"

namespace glitzway::data {

class ItemConfigModel;

struct InventoryStateData {
    static constexpr std::string_view GetStateName() { return "inventoryState"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    /// In the order in which they were first gained. An entry stays when its quantity reaches 0.
    std::vector<ItemData> items;
};

/// The items that the player owns and has in use. Every change is saved at once, and answers the result of the save.
class InventoryStateModel : public StateModel<InventoryStateData> {
public:
    void Inject(engine::Injector& inject) override;

    int ItemsCount() const { return static_cast<int>(_data.items.size()); }
    int GetIndex(std::string_view itemConfigId) const;
    int GetIndex(const ItemData& itemData) const { return GetIndex(itemData.itemConfigId); }
    std::optional<ItemData> GetItem(std::string_view itemConfigId) const;
    std::vector<ItemData> GetItemsByCategory(const Key& category) const;
    /// Whatever its quantity.
    bool HasItem(std::string_view itemConfigId) const { return GetIndex(itemConfigId) >= 0; }

    bool ItemInUse(std::string_view itemConfigId) const;
    std::vector<ItemData> GetItemsInUse() const;
    /// False for an item not owned. Other items are left as they are, also those of the same category.
    bool SetItemUsability(std::string_view itemConfigId, bool isUsable);
    bool SetItemInUse(std::string_view itemConfigId) { return SetItemUsability(itemConfigId, true); }
    bool SetItemUnUsed(std::string_view itemConfigId) { return SetItemUsability(itemConfigId, false); }
    bool SetAllItemsUnUsed();

    int GetQuantity(std::string_view itemConfigId) const;
    /// These three refuse a new item that the catalogue does not know.
    bool IncreaseQuantity(const GameElementData& gameElement);
    bool IncreaseQuantity(std::string_view itemConfigId, int amount);
    bool SetQuantity(std::string_view itemConfigId, int amount);
    /// Takes nothing when the player holds less.
    bool DecreaseQuantity(std::string_view itemConfigId, int amount);

    bool VerifyRestriction(const GameElementData& restriction) const;

private:
    engine::Injected<ItemConfigModel> _itemConfigModel;
};

}  // namespace glitzway::data

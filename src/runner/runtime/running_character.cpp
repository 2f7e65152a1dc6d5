/*
 * Picks the runner's model in two passes, first over the items in use and then over the whole
 * catalog for a default character.
 */
#include "runner/runtime/running_character.h"

#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"

namespace glitzway::runner {
namespace {

constexpr std::string_view kCharacterAsset = "gameModelPrefabPath";

}  // namespace

std::string RunningCharacterModel(const data::InventoryStateModel& inventory, const data::ItemConfigModel& items) {
    for (const data::ItemData& item : inventory.GetItemsInUse()) {
        const auto model = items.GetAsset(item.itemConfigId, kCharacterAsset);
        if (!model) continue;
        if (!model->value.empty()) return model->value;
        // An item in use that has the asset but leaves it empty ends this pass, and the default
        // character is taken instead.
        break;
    }
    for (const data::ItemConfigData& item : items.GetAllItems()) {
        if (!data::FindProperty(item.properties, "defaultChar")) continue;
        const auto model = items.GetAsset(item.id, kCharacterAsset);
        if (model && !model->value.empty()) return model->value;
    }
    return {};
}

}  // namespace glitzway::runner

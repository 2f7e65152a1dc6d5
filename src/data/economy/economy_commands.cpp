/*
 * Sorts a list of game elements into the models that store them. Execute picks the model from each
 * element's type: currencies and progress counters go straight to theirs, while items pass through
 * CollectItem. That step asks the item catalogue first, because an item there may stand for
 * currency.
 */
#include "data/economy/economy_commands.h"

#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"

namespace glitzway::data {

void CollectGameElementsCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_gameElements);
    inject(_inventoryStateModel, _currencyStateModel, _progressStateModel, _itemConfigModel);
}

void CollectGameElementsCommand::Execute() {
    logger->Log(Tag(), "Execute");
    for (const GameElementData& element : _gameElements) {
        logger->Log(Tag(), "<color=green>Collecting game element :</color> " + element.ToString());
        switch (element.type) {
            case GameElementType::Currency: _currencyStateModel->IncreaseCurrency(element); break;
            case GameElementType::Item: CollectItem(element); break;
            case GameElementType::State: _progressStateModel->IncreaseProgress(element); break;
        }
    }
}

void CollectGameElementsCommand::CollectItem(const GameElementData& element) {
    const std::optional<ItemConfigData> item = _itemConfigModel->GetItem(element.key);
    // A catalogue item of the currency type never enters the inventory. What is credited is built
    // from its catalogue entry.
    if (item && item->itemType == ItemType::Currency) {
        _currencyStateModel->IncreaseCurrency(ItemConfigModel::ToGameElement(*item));
    } else {
        // An id that the catalogue does not know also lands here, and the inventory accepts it if
        // the player already owns the item.
        _inventoryStateModel->IncreaseQuantity(element);
    }
}

}  // namespace glitzway::data

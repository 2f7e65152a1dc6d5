#pragma once

#include "core/views/game_command.h"
#include "data/records/game_element_data.h"

namespace glitzway::data {

class CurrencyStateModel;
class InventoryStateModel;
class ItemConfigModel;
class ProgressStateModel;

/// Credits each element to the model that keeps its kind. One that is refused does not stop the others.
class CollectGameElementsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void CollectItem(const GameElementData& element);

    GameElements _gameElements;
    engine::Injected<InventoryStateModel> _inventoryStateModel;
    engine::Injected<CurrencyStateModel> _currencyStateModel;
    engine::Injected<ProgressStateModel> _progressStateModel;
    engine::Injected<ItemConfigModel> _itemConfigModel;
};

/// These two run just before a balance changes. The game hangs nothing on them.
class CurrencyIncreasingCommand : public engine::Command {
public:
    void Execute() override {}
};

class CurrencyDecreasingCommand : public engine::Command {
public:
    void Execute() override {}
};

}  // namespace glitzway::data

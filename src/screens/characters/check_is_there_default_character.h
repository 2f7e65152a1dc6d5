#pragma once

#include <vector>

#include "core/views/game_view.h"
#include "data/economy/inventory_state_model.h"
#include "screens/popups/pop_up_manager.h"

namespace glitzway::screens {

/// Sits on the map and, for a player with no character in use, queues the first choice among the map's pop-ups.
class CheckIsThereDefaultCharacter : public core::GameView, public IPopupable {
public:
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    bool PlayerContainDefaultChar();
    void Show() override;
    /// The choice was closed without leaving the map: the next of the map's pop-ups may show.
    void Hide();

private:
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<PopUpManager> _popUpManager;
    std::vector<data::ItemData> _items;
};

}  // namespace glitzway::screens

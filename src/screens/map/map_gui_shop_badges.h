#pragma once

#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class MapGuiControl;

/// The marks on the map's character store and shop buttons: each shows while the player could buy something there
/// at once with the coins and Edgars they have.
class MapGuiShopBadges : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void CheckExclamation_Me();
    void CheckExclamation_Shop();

private:
    bool CheckMeIfYouCanBuyCharacter() const;
    bool CheckShopIfYouCanBuyUpgrade() const;

    engine::Ref<engine::GameObject> _redExclamationMe, _redExclamationShop;

    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
};

}  // namespace glitzway::screens

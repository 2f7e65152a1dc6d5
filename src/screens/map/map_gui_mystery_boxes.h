#pragma once

#include <optional>

#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "monetization/rewards/mystery_box.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class MapGuiControl;

/// The rewards of the map's mystery boxes, which the rare box reveal draws when the player opens a level's box.
class MapGuiMysteryBoxes : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    void Inject(engine::Injector& inject) override;

    data::GameElementData CollectMysteryBoxStuff();
    /// The same, and the first box's coins on top, which are what it reveals.
    data::GameElementData CollectMysteryBoxStuffFirstHardcode();
    /// Shows the reward of a level's box, which counts as opened once its reward is drawn.
    void RevealMapMysteryBox(int level);

private:
    std::optional<data::GameElementData> OpenPremiumBox();

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<monetization::MysteryBoxOpenedSignal> _mysteryBoxOpenedSignal;
    engine::Injected<monetization::OpenMysteryBoxSignal> _openMysteryBoxSignal;
};

}  // namespace glitzway::screens

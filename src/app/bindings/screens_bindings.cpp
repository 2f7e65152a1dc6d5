#include "app/bindings/layer_bindings.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/run/short_intro.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/look_mapper.h"
#include "screens/shop/mystery_look.h"
#include "screens/shop/prize_list.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker>();
        types.AddComponents<ZefoShop, UpgradeListItem, StoreListItem, FreeListItem, LookMapper, CurrencyPanels,
                            PrizeList, MysteryLook>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

#include "app/bindings/layer_bindings.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"
#include "screens/fame/fame_bar.h"
#include "screens/fame/fame_level_up_screen.h"
#include "screens/fame/fame_level_up_service.h"
#include "screens/gifts/gift_service.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/run/short_intro.h"
#include "screens/tips/level_tips_view.h"
#include "screens/tips/swipe_tutorial.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker>();
        types.AddComponents<FameBar, FameLevelUpScreen, FameListItem>();
        types.AddComponents<LevelTipsView, TutorialUI>();
    }

    void BindGameContext(Wiring& game) const override {
        game.Share<TitleConfigModel, FanBonusConfigModel>();
        game.Share<FameLeveledUpSignal, FameLevelUpService, GiftService>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

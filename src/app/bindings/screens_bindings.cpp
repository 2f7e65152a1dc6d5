#include "app/bindings/layer_bindings.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/run/short_intro.h"
#include "screens/unlocks/unlock_manager.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker>();
        types.AddComponents<UnlockScreen, UnlockManager>();
    }

    void BindGameContext(Wiring& game) const override {
        game.Share<UnlockService, NoUnlocksOrFinishedAllUnlocks, UnlockScreenCompletedSignal>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

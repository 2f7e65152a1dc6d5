#include "app/bindings/layer_bindings.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/objective_progress_bar.h"
#include "screens/hud/objective_star.h"
#include "screens/hud/pause_screen.h"
#include "screens/hud/revive_screen.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/run/short_intro.h"
#include "screens/run_end/run_end_screen.h"
#include "screens/widgets/idle_breaker.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, LevelPicker, IdleBreaker>();
        types.AddComponents<LevelUI, PauseScreen, ReviveScreen, ObjectiveProgressBar, ObjectiveStar, RunEndScreen>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

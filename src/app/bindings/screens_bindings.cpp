#include "app/bindings/layer_bindings.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/run/short_intro.h"
#include "screens/widgets/idle_breaker.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker, IdleBreaker>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

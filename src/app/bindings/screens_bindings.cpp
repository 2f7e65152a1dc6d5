#include "app/bindings/layer_bindings.h"
#include "screens/characters/character_selection.h"
#include "screens/characters/initial_character_background_animation.h"
#include "screens/characters/initial_character_select.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/run/short_intro.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker>();
        types.AddComponents<CharacterData, CharSelectionUI, CharacterSelection, InitialCharacterSelect,
                            InitialCharacterBackgroundAnimation>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

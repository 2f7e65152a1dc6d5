#include "app/bindings/layer_bindings.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/characters/character_selection.h"
#include "screens/characters/check_is_there_default_character.h"
#include "screens/characters/initial_character_background_animation.h"
#include "screens/characters/initial_character_select.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_levels_manager.h"
#include "screens/map/map_manager.h"
#include "screens/popups/credits_panel.h"
#include "screens/popups/pop_up_manager.h"
#include "screens/popups/rate_us_manager.h"
#include "screens/popups/rate_us_panel.h"
#include "screens/rehearsal/level_picker.h"
#include "screens/rehearsal/rehearsal_hud.h"
#include "screens/run/short_intro.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, RehearsalHud, LevelPicker>();
        types.AddComponents<CharacterData, CharSelectionUI, CharacterSelection, CheckIsThereDefaultCharacter,
                            InitialCharacterSelect, InitialCharacterBackgroundAnimation>();
        types.AddComponents<MapManager, MapLevelsManager, LevelNumberScipt, MapGuiControl, StartLevelScreen>();
        types.AddComponents<RateUsManager, RateUsPanel, RateUsClose, CreditsPanelManager, CreditsPanelControl>();
    }

    void BindGameContext(Wiring& game) const override { game.Share<PopUpManager>(); }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app

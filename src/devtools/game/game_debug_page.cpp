#include "devtools/game/game_debug_page.h"

#include "devtools/overlay/debug_panel.h"
#include "runner/runtime/game_runtime.h"
#include "screens/map/map_manager.h"

namespace glitzway::devtools {

void GameDebugPage::Describe(engine::Fields& fields) {
    fields("mapSection", _mapSection);
    fields("runSection", _runSection);
    fields("elsewhere", _elsewhere);
    fields.Handler("ShowFrameworkPanel", this, &GameDebugPage::ShowFrameworkPanel);
    fields.Handler("Close", this, &GameDebugPage::Close);
}

void GameDebugPage::Update() {
    const bool onMap = static_cast<bool>(engine::FindObjectOfType<screens::MapManager>());
    const bool inRun = static_cast<bool>(runner::GameRuntime::Runtime);
    engine::SetActive(_mapSection, onMap);
    engine::SetActive(_runSection, inRun);
    engine::SetActive(_elsewhere, !onMap && !inRun);
}

void GameDebugPage::ShowFrameworkPanel() {
    if (const auto button = engine::FindObjectOfType<DebugButton>()) button->ToggleOnClick();
}

void GameDebugPage::Close() {
    gameObject().SetActive(false);
}

}  // namespace glitzway::devtools

/*
 * Sets the object's active state on registration; nothing here checks again when progress changes
 * later.
 */
#include "presentation/panels/disable_before_level.h"

namespace glitzway::presentation {

void DisableBeforeLevel::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_levelStateModel);
}

void DisableBeforeLevel::OnRegister() {
    GameView::OnRegister();
    // A setting of 5 looks up level "4"; settings of 2, 1 or 0 all look up level "1", the lowest
    // asked for.
    std::string levelBefore = std::to_string(std::max(_enableOnLevelReached - 1, 1));
    gameObject().SetActive(_levelStateModel->GetLevelProgress(levelBefore, "OBJECTIVE_STARS").value > 0);
}

}  // namespace glitzway::presentation

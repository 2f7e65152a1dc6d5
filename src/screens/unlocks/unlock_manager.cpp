/*
 * Brings the fame bar to the current level when the view starts, then sets the unlock queue going.
 */
#include "screens/unlocks/unlock_manager.h"

#include "screens/fame/fame_bar.h"
#include "screens/unlocks/unlock_service.h"

namespace glitzway::screens {

void UnlockManager::Describe(engine::Fields& fields) {
    fields("fameBar", _fameBar);
}

void UnlockManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_unlockService);
}

void UnlockManager::Start() {
    GameView::Start();
    if (_fameBar) {
        _fameBar->UpdateToCurrentLevel();
        _fameBar->Idle();
    }
    // Rebuilt first, since the queue reveals from these lists; this also lets boxes that failed
    // before be tried again.
    _unlockService->InitPendingUnlockedPowerups();
    _unlockService->UnlockItems();
}

}  // namespace glitzway::screens

#include "screens/unlocks/unlock_manager.h"

#include "screens/unlocks/unlock_service.h"

namespace glitzway::screens {

void UnlockManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_unlockService);
}

void UnlockManager::Start() {
    GameView::Start();
    _unlockService->InitPendingUnlockedPowerups();
    _unlockService->UnlockItems();
}

}  // namespace glitzway::screens

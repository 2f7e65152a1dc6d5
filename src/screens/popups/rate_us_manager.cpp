/*
 * Reads the five spawn points from the parameters on waking, then compares the level handed to
 * OpenRateUsPanel with them, and on a match logs the impression and opens the prompt.
 */
#include "screens/popups/rate_us_manager.h"

#include "engine/resources/resources.h"
#include "presentation/loading/level_loader.h"

namespace glitzway::screens {

void RateUsManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_generalParametersConfigModel, _eventLog);
}

void RateUsManager::Awake() {
    GameView::Awake();
    instance = this;
    for (int i = 0; i < std::ssize(_spawnPoints); ++i) {
        // A spawn point of 0 matches no level, because OpenRateUsPanel returns early for values of
        // 0 or less.
        _spawnPoints[i] = _generalParametersConfigModel->GetInt("RateUsSpawnPoint_" + std::to_string(i + 1), 0);
    }
}

void RateUsManager::OpenRateUsPanel(int value) {
    _lastLevelFinish = value;
    const auto& loader = presentation::LevelLoader::Loader;
    if (value <= 0 || (loader && loader->neverShowRateUs())) return;
    for (int spawnPoint : _spawnPoints) {
        if (spawnPoint == value) CreateRateUsObj();
    }
}

void RateUsManager::CreateRateUsObj() {
    _eventLog->RateGameImpressionEvent();
    engine::Instantiate(engine::Resources::LoadTemplate(kPanel))->SetName("RateUsPanel");
}

}  // namespace glitzway::screens

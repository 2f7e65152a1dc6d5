/*
 * Translates between level numbers and level ids and looks up stars and gate rules, reading the
 * configuration and progress models on each call and keeping no copy of its own.
 */
#include "screens/map/map_levels_manager.h"

#include "runner/objective/objective.h"

namespace glitzway::screens {

void MapLevelsManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_levelStateModel, _mapConfigModel);
}

// Walks the configured pairs of number and id until the id matches, so the cost grows with the
// number of levels.
int MapLevelsManager::levelIndex(std::string_view levelName) const {
    for (const auto& [index, id] : _mapConfigModel->row().levelStringNames) {
        if (id == levelName) return index;
    }
    return -1;
}

std::optional<std::string> MapLevelsManager::levelName(int levelIndex) const {
    // Level numbers start at 1, so zero and the -1 of a failed levelIndex are turned away before
    // the configuration is asked.
    if (levelIndex <= 0) return std::nullopt;
    return _mapConfigModel->GetLevelName(levelIndex);
}

int MapLevelsManager::levelStars(std::string_view levelID) const {
    return _levelStateModel->GetLevelProgress(levelID, runner::Objective::ProgressType::OBJECTIVE_STARS).value;
}

int MapLevelsManager::gateAfterEveryXLevels() const {
    return _mapConfigModel->row().gateAfterEveryXLevels;
}

int MapLevelsManager::starsRequiredForGate(int gateIndex) const {
    const std::vector<int>& required = _mapConfigModel->row().starsRequiredToUnlockEachGate;
    if (gateIndex < 0 || gateIndex >= std::ssize(required)) return -1;
    return required[gateIndex];
}

}  // namespace glitzway::screens

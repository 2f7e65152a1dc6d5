#include "devtools/game/map_cheats.h"

#include "data/database/unit_of_work.h"
#include "data/match/match_state_model.h"
#include "runner/objective/objective.h"
#include "runner/progress/player_state_model.h"
#include "runner/world/pickup.h"
#include "screens/map/map_levels_manager.h"
#include "screens/map/map_manager.h"
#include "social/friends/social_sync.h"

namespace glitzway::devtools {

using engine::LogWarning;

void MapCheatManager::Describe(engine::Fields& fields) {
    fields("mapManager", _mapManager);
    fields.Handler("Cheat1star", this, &MapCheatManager::Cheat1star);
    fields.Handler("Cheat2star", this, &MapCheatManager::Cheat2star);
    fields.Handler("Cheat3star", this, &MapCheatManager::Cheat3star);
    fields.Handler("CheatAddHardCurrency", this, &MapCheatManager::CheatAddHardCurrency);
    fields.Handler("CheatAddSoftCurrency", this, &MapCheatManager::CheatAddSoftCurrency);
    fields.Handler("CheatClear", this, &MapCheatManager::CheatClear);
    fields.Handler("CheatWinAll", this, &MapCheatManager::CheatWinAll);
}

void MapCheatManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_matchStateModel, _socialSync, _playerState);
}

screens::MapManager* MapCheatManager::Map() {
    // The overlay outlives scenes, so the map is looked for each time.
    if (!_mapManager) _mapManager = engine::FindObjectOfType<screens::MapManager>();
    if (!_mapManager) LogWarning("MapCheatManager: the cheats work on the map, and no map is loaded");
    return _mapManager ? &*_mapManager : nullptr;
}

std::string MapCheatManager::LevelId(screens::MapManager& map, int level) const {
    const auto levels = map.GetComponent<screens::MapLevelsManager>();
    return levels ? levels->levelName(level).value_or("") : "";
}

void MapCheatManager::CheatSetLevel(const std::string& levelId, int stars, data::MatchStatus status) {
    data::UnitOfWork work(*_matchStateModel);
    _matchStateModel->StartMatchInLevel(levelId);
    _socialSync->RefreshRelationsScores(levelId);
    _matchStateModel->SetProgress(runner::Objective::ProgressType::OBJECTIVE_STARS, stars, false);
    _matchStateModel->EndMatch(status);
    if (screens::MapManager* map = Map()) {
        if (const auto levels = map->GetComponent<screens::MapLevelsManager>()) {
            _playerState->setLastStartedLevel(levels->levelIndex(levelId));
        }
        map->ResetLocalVariables();
    }
}

void MapCheatManager::CheatXstar(int star) {
    screens::MapManager* map = Map();
    if (!map) return;
    const int level = std::max(map->lastFoundLevel, 1);
    CheatSetLevel(LevelId(*map, level), star, data::MatchStatus::Won);
    map->lastFoundLevel = level + 1;
    Rebuild(*map);
}

void MapCheatManager::CheatAddHardCurrency() {
    // The match's earnings credit the balance as well.
    data::UnitOfWork work(*_matchStateModel);
    _matchStateModel->IncreaseCurrencyEarned(data::CurrencyKey::HARD, kHardCurrencyCheat);
}

void MapCheatManager::CheatAddSoftCurrency() {
    data::UnitOfWork work(*_matchStateModel);
    _matchStateModel->IncreaseCurrencyEarned(data::CurrencyKey::SOFT, kSoftCurrencyCheat);
}

void MapCheatManager::CheatClear() {
    screens::MapManager* map = Map();
    if (!map) return;
    for (int level = map->lastFoundLevel - 1; level >= 1; --level) {
        CheatSetLevel(LevelId(*map, level), 0, data::MatchStatus::Lost);
    }
    map->lastFoundLevel = -1;
    Rebuild(*map);
}

void MapCheatManager::CheatWinAll() {
    screens::MapManager* map = Map();
    if (!map) return;
    for (int level = std::max(map->lastFoundLevel, 1); level <= kLastLevel; ++level) {
        const std::string id = LevelId(*map, level);
        if (!id.empty()) CheatSetLevel(id, 3, data::MatchStatus::Won);
    }
    map->lastFoundLevel = kLastLevel;
    Rebuild(*map);
}

void MapCheatManager::Rebuild(screens::MapManager& map) {
    map.setupButtonsAndGates();
}

}  // namespace glitzway::devtools

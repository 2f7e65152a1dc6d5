/*
 * Prepares a run: it copies the configs and the inventory into the runtime's own fields, fills the
 * track's power-up table, and puts the runner into the scene. CacheFromConfigs leads the caching
 * and its order matters, because the inventory step reads the level config that the step before it
 * stored. The durations and the table filled here are what the power-up queries answer from.
 */
#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "runner/camera/victory_sequence.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_kinds.h"
#include "runner/runtime/game_runtime.h"
#include "runner/runtime/running_character.h"
#include "runner/track/track.h"

namespace glitzway::runner {

namespace {

constexpr int kAllowedRevives = 3;

}  // namespace

// Throws for a type that is no power-up. The bubble's duration comes from the game config, the
// others' from the items in use, and a power-up without such an item lasts 0.
float GameRuntime::GetPowerupDuration(PowerupType type) const {
    if (!KindOf(type)) throw std::out_of_range("not a power-up");
    if (type == PowerupType::BUBBLE) return gameConfig().bubbleBounceDuration;
    auto found = _powerupDurations.find(type);
    return found == _powerupDurations.end() ? 0 : found->second;
}

bool GameRuntime::OffersPowerup(PowerupType type) const {
    const PowerupKind* kind = KindOf(type);
    // An entry in the durations is enough, even one of 0: it means that an item in use upgrades
    // this power-up.
    return kind && (_powerupDurations.contains(type) || Track::instance->powerups().CanGive(kind->pickup));
}

void GameRuntime::CacheFromConfigs() {
    CoreRuntime::CacheFromConfigs();
    CacheFromLevelConfig();
    _rules.reviveCostMultiplier = gameConfig().reviveCostMultiplier;
    _rules.pointsPerUnit = gameConfig().pointsPerUnit;
    _rules.chaseDuration = gameConfig().chaseDuration;
    _rules.gravity = gameConfig().gravity;
    _rules.maxReviveCount = kAllowedRevives;
    CacheFromInventoryState();
    _baseMultiplier = _playerState->GetBaseMultiplier();
}

void GameRuntime::CacheFromLevelConfig() {
    // The reference is to the member just assigned, not to the looked-up value, so it stays good
    // for the rest of the method.
    const LevelConfigData& level = _currentLevelConfig = _levelConfig->GetLevelConfigById(_levelId).value();
    _currentObjective.SetDescription(level.objective);
    _speed = _targetSpeed = level.speedRange.min;
    _speedUpTimer = _currentCooldown = level.speedUpCooldown;
    // Zones use one range for the first wait and the later ones; the timers below have a first
    // wait of their own.
    zone.Initialize(level.zoneChangeRange, level.zoneChangeRange);
    spike.Initialize(level.initialSpikeCooldownRange, level.spikeCooldownRange);
    powerup.Initialize(level.initialPowerupCooldown, level.powerupCooldownRange);
    hardCurrency.Initialize(level.initialHardCurrencyCooldown, level.hardCurrencyCooldownRange);
    tourist.Initialize(level.initialTouristCooldown, level.touristCooldownRange);
    _currentLevelState = _levelStateModel->GetLevel(_levelId);
    _highScore = _currentLevelState.score;
}

// Power-ups without an item category are enabled for every run, the others by an item in use of
// their category.
void GameRuntime::CacheFromInventoryState() {
    PowerupTable& table = Track::instance->powerups();
    // Takes the weight from the level's chances. A pickup that the level doesn't list adds
    // nothing, so owning its item doesn't bring it into the draw.
    auto enable = [&](std::string_view pickup) {
        for (const WeightedItem& chance : _currentLevelConfig.powerupChances) {
            if (chance.name == pickup) table.AddPowerup(chance);
        }
    };
    // Without this, caching again would add the same entries twice and shift the odds.
    table.ResetPowerups();
    for (const PowerupKind& kind : kPowerupKinds) {
        if (kind.category.empty()) enable(kind.pickup);
    }
    _permanentCoinDoubler = _inventory->HasItem(data::ItemConfigModel::kCoinDoublerId) ? 2 : 1;
    for (const data::ItemData& item : _inventory->GetItemsInUse()) {
        if (const PowerupKind* upgrade = KindOfCategory(item.category)) {
            enable(upgrade->pickup);
            const data::Properties properties = _itemConfig->GetProperties(item.itemConfigId);
            const data::GenericPropertyData* duration = data::FindProperty(properties, "duration");
            // A missing or unreadable duration is stored as 0 rather than left out, which keeps
            // the entry that OffersPowerup looks for.
            _powerupDurations[upgrade->type] = duration ? engine::ParseFloat(duration->value).value_or(0) : 0;
        }
    }
    // Has to follow the last enable, since it sums the weights that a draw ranges over.
    table.FinishPowerupSetup();
}

// Answers false, with nothing created, when no character template is found. Otherwise the scene
// must hold "CameraController" and "VictoryScreen" with their components, as both are used
// untested.
bool GameRuntime::InstantiatePlayerController() {
    const std::string path = RunningCharacterModel(*_inventory, *_itemConfig);
    // An empty path is caught first, so that the bare folder name is not looked up as a template.
    const auto character = path.empty() ? nullptr : engine::Resources::LoadTemplate("PlayerPrefabs/" + path);
    if (!character) {
        engine::LogError("no item names a character that can run");
        return false;
    }
    const auto player = engine::Instantiate(character)->GetComponent<PlayerController>();
    player->transform().SetPosition({});
    player->camController = engine::GameObject::Find("CameraController")->GetComponent<CameraController>();
    player->camController->player = player;
    engine::GameObject::Find("VictoryScreen")->GetComponent<VictorySequence>()->player = player;
    SetPlayerIsPlaying(true);
    return true;
}

}  // namespace glitzway::runner

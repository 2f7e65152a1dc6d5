/*
 * Runs one level from loading to restart. `Start` checks the level, reads the settings, subscribes
 * and makes sure of a runner before it announces that the game is ready. From then on bus events
 * drive it: the speed climbs in steps through two alternating updaters, a death parks the running
 * steps, a revive brings them back, and a restart clears what belongs to the attempt. The waits
 * that the track consults are drawn anew at each run start and restart.
 */
#include "runner/runtime/game_runtime.h"

#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "engine/base/statics.h"
#include "presentation/loading/level_loader.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/triggers/triggers.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {

namespace {

/// The last of the three revives has a price of its own.
constexpr int kLastReviveCost = 8;

struct Presence {
    bool playing = false;
};

}  // namespace

// Static, so it can be asked without a `GameRuntime` at hand.
bool GameRuntime::playerIsPlaying() {
    return engine::Static<Presence>().playing;
}

void GameRuntime::SetPlayerIsPlaying(bool playing) {
    engine::Static<Presence>().playing = playing;
}

void GameRuntime::Inject(engine::Injector& inject) {
    CoreRuntime::Inject(inject);
    inject(_inventory, _itemConfig, _levelStateModel, _generalParameter, _levelConfig, _gameConfig, _playerState,
           _interstitialChecker, _analyticsService, _dnaEvents, _locationManager);
    _end.Inject(inject);
}

void GameRuntime::Awake() {
    CoreRuntime::Awake();
    Runtime = this;
}

// The level is checked before anything is cached or subscribed, so an unknown one leaves without
// handlers on the bus. The announcement comes last because listeners may then count on the
// settings and the runner.
void GameRuntime::Start() {
    CoreRuntime::Start();
    _levelId = _matchState->GetLevel();
    if (!_levelConfig->GetLevelConfigById(_levelId)) {
        engine::LogError("there is no level \"{}\" to run", _levelId);
        return LeaveUnplayable();
    }
    CacheFromConfigs();
    Subscribe();
    // A runner that already exists is kept, and one is created only when there is none.
    if (!PlayerController::player && !InstantiatePlayerController()) return LeaveUnplayable();
    for (data::CurrencyKey key : {data::CurrencyKey::HARD, data::CurrencyKey::SOFT}) {
        // Adding 0 touches a currency that has no entry yet without giving the player anything.
        if (!_currencyState->GetCurrency(key)) _currencyState->IncreaseCurrency(key, 0);
    }
    CoreEventManager::Events->gameInitialized();
}

void GameRuntime::LeaveUnplayable() {
    // Nothing would ever start the run, and the screen would stay empty with no way out. A level with nothing to run
    // is one that neither the player's database nor the shipped one could give, and the map says so again.
    data::TellOfDamagedGame();
    presentation::LevelLoader::LoadMap();
}

void GameRuntime::OnApplicationFocus(bool focused) {
    if (!playerIsPlaying() || !IRunHud::instance) return;
    IRunHud& hud = *IRunHud::instance;
    // Read before the countdown is ended below, so the later tests go by the state in which the
    // focus was lost.
    const HudState state = hud.state();
    if (!focused) {
        if (state == HudState::COUNT) hud.EndCountDown();
        // The objective screen freezes time and locks. The tutorial locks too, since it can't be
        // paused on return.
        if (state == HudState::OBJECTIVE) engine::Time::SetTimeScale(0);
        return hud.ScreenLock(state == HudState::OBJECTIVE || IsTutorial());
    }
    engine::LogWarning("{} : GAME FOCUSED", state);
    // A normal run comes back to the pause screen instead of moving on at once. Other states are
    // just unlocked, except the first revive state, which is left as it is.
    if (isPauseAllowed()) {
        hud.SetState(HudState::PAUSE);
    } else if (state != HudState::REVIVE1) {
        hud.ScreenUnlock();
    }
    // Comes last, so that a visible location view locks the screen again after the unlock above.
    if (_locationManager->IsViewVisible()) hud.ScreenLock(true);
}

bool GameRuntime::isPauseAllowed() const {
    return !IsTutorial() && IRunHud::instance && IRunHud::instance->state() == HudState::RUN;
}

// The price changes only in `OnPlayerRevive`, so the amount taken and the amount reported agree as
// long as the caller fires `playerRevive` after this. The two flags are kept for that revive.
void GameRuntime::BuyRevive(bool fromStore) {
    data::UnitOfWork work(*_currencyState);
    _currencyState->DecreaseCurrency(data::CurrencyKey::HARD, reviveCost());
    _dnaEvents->TransactionEvent("Revive", {1, "Revive", "Revive"}, {reviveCost(), "Edgars"}, "Revive");
    _currencyBuy = true;
    _fromStore = fromStore;
}

void GameRuntime::Subscribe() {
    CoreRuntime::Subscribe();
    CoreEventManager& core = *CoreEventManager::Events;
    // Each of these four events starts a new random wait for its own timer, so the next one of its
    // kind is held back. `tourist` has no event here and gets its wait only from `RestartTimers`.
    core.trackZoneChange += {this, [this] { zone.ResetCooldown(); }};
    core.trackSpawnSpikeSegment += {this, [this] { spike.ResetCooldown(); }};
    core.spawnPowerup += {this, [this] { powerup.ResetCooldown(); }};
    core.spawnHardCurrency += {this, [this] { hardCurrency.ResetCooldown(); }};

    GameEventManager& game = *GameEventManager::Events;
    game.playerDeath += {this, [this](PlayerController&) { OnPlayerDeath(); }};
    game.playerRevive += {this, [this](PlayerController&) { OnPlayerRevive(); }};
    // The result is credited before `runEnd` fires, so the duration is still whole then. By the
    // time of `levelEnd` it has been zeroed.
    game.runEnd += {this, [this](RunResult) { StopTrackingDuration(); }};
    game.levelEnd += {this, &GameRuntime::OnLevelEnd};
    game.tutorialStepEnter += {this, &GameRuntime::OnTutorialStepEnter};
    game.tutorialStepExit += {this, &GameRuntime::OnTutorialStepExit};
    game.boxCollected += {this, &GameRuntime::OnBoxCollected};
    game.objectiveStarReached += {this, [this](int star) { _end.OnStarReached(star); }};
    _currentObjective.SubscribeToEvents();
}

// Draws from the initial ranges, not from those used between two spawns.
void GameRuntime::RestartTimers() {
    for (ElapsedTimeHandler* timer : {&zone, &spike, &powerup, &hardCurrency, &tourist}) timer->Initialize();
}

void GameRuntime::OnRunStart() {
    const std::vector<std::string>& tips = _currentLevelConfig.tips;
    if (!tips.empty() && !tips.front().empty()) GameEventManager::Events->showTip(tips.front());
    _interstitialChecker->IncreasePlaySessionCount();
    _dnaEvents->MissionStartedEvent(Mission());
    // Drawn again even after a restart, because the game time spent before the run starts would
    // otherwise eat into the first waits.
    RestartTimers();
    CoreRuntime::OnRunStart();
}

void GameRuntime::OnRunSpeedUp() {
    // At a speed of 10 with a step of 2 and a maximum of 11, the target is 11.
    _targetSpeed = std::min(_speed + _currentLevelConfig.speedUpStep, _currentLevelConfig.speedRange.max);
    CoreRuntime::OnRunSpeedUp();
}

// Each wait is longer than the last: after one of 5 seconds with an addition of 2, the next is 7.
// The timer is set before the event, whose handler takes this step off the chain, so the new wait
// starts to run only once the acceleration is over.
void GameRuntime::SpeedUpCooldownUpdate() {
    _speedUpTimer -= engine::Time::deltaTime();
    if (_speedUpTimer > 0) return;
    _currentCooldown += _currentLevelConfig.cooldownAddition;
    _speedUpTimer = _currentCooldown;
    CoreEventManager::Events->gameSpeedUp();
}

void GameRuntime::Accelerate() {
    // Clamped to the target, so the comparison below ends the acceleration exactly there with no
    // overshoot.
    _speed = std::min(_speed + _currentLevelConfig.acceleration * engine::Time::deltaTime(), _targetSpeed);
    if (_speed < _targetSpeed) return;
    StopAccelerating();
    // At the maximum neither speed step goes back on the chain, and the speed stays as it is for
    // the rest of the run.
    if (_speed < _currentLevelConfig.speedRange.max) ResumeCooldown();
}

void GameRuntime::OnPlayerDeath() {
    // A second report of one death must not park the empty chain.
    if (!_updater.empty()) _deathCachedUpdater = std::exchange(_updater, {});
}

// The report goes first, while the count and the price are still those of the revive just taken.
// With a multiplier of 2 the prices run 1, 2, 8: the first revive doubles the price, and the
// second sets the fixed one.
void GameRuntime::OnPlayerRevive() {
    ReviveReport(true);
    ++_attempt.reviveCount;
    _attempt.reviveCost =
        _attempt.reviveCount == 2 ? kLastReviveCost : _attempt.reviveCost * _rules.reviveCostMultiplier;
    _updater = _deathCachedUpdater;
}

void GameRuntime::OnBoxCollected(Box& box) {
    engine::LogWarning("Box Collected: {}!", box.type);
    data::UnitOfWork work(*_inventory);
    // Whatever is not rare counts as a normal box.
    _inventory->IncreaseQuantity(box.type == Box::Type::RARE ? "PremiumMysteryBox" : "NormalMysteryBox", 1);
}

void GameRuntime::OnLevelRestart() {
    CoreRuntime::OnLevelRestart();
    RestartTimers();
    _tutorialObstacleCount = 0;
    isReviveVideoWatched = false;
    // Lets `WriteProgress` credit the new attempt, since it works only once for each.
    _progressWritten = false;
    _end.Reset();
    _matchState->StartMatchInLevel(_levelId);
}

void GameRuntime::LevelRestartUpdater() {
    // The base empties the chain and announces the restart first. A run start fired before that
    // would have its steps wiped.
    CoreRuntime::LevelRestartUpdater();
    // The tutorial has no short intro to start it again.
    if (IsTutorial()) CoreEventManager::Events->runStart();
}

}  // namespace glitzway::runner

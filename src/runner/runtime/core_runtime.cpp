/*
 * Keeps the numbers of one attempt by listening to the event bus and by running a changing chain
 * of steps, `_updater`, on each `Update`. A run start fills the chain with the cooldown and the
 * duration, a speed-up swaps the cooldown for acceleration, and a restart replaces both for one
 * pass. The derived class supplies the speed steps and the total score.
 */
#include "runner/runtime/core_runtime.h"

#include "data/database/unit_of_work.h"
#include "engine/base/text.h"
#include "runner/achievements/achievement_manager.h"
#include "runner/events/core_event_manager.h"
#include "runner/triggers/interaction_manager.h"

namespace glitzway::runner {

namespace {

constexpr int kMaxReviveCost = 512;

}  // namespace

void CoreRuntime::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_currencyState, _matchState, _coreGameConfigModel, _interactionManager, _achievementManager);
}

// The base's own teardown comes last, after the pools have been emptied.
void CoreRuntime::OnDestroy() {
    // Its pools hold objects of this scene, however the scene is left.
    if (_interactionManager) _interactionManager->Clear();
    GameView::OnDestroy();
}

// Replaces the earlier modifier rather than stacking on it, so 1 and 0 restore the plain speed.
// With a speed of 10, a multiplier of 1.5 and an offset of 2 give 17.
void CoreRuntime::ModifySpeed(float multiplier, float offset) {
    _currentSpeedMultiplier = multiplier;
    _currentSpeedOffset = offset;
}

// A maximum of 0 lifts the limit on the count only. The price limit still holds, and a price of
// exactly 512 is still allowed.
bool CoreRuntime::ReviveAvailable() const {
    const bool unlimited = _rules.maxReviveCount == 0;
    return _attempt.reviveCost <= kMaxReviveCost && (unlimited || _attempt.reviveCount < _rules.maxReviveCount);
}

// A negative deficiency is what would be left over: a price of 4 against a balance of 10 gives -6
// and true.
bool CoreRuntime::CheckHardCurrencyRequirements(int& deficiency) const {
    deficiency = _attempt.reviveCost - _currencyState->GetCurrencyAmount(data::CurrencyKey::HARD);
    return deficiency <= 0;
}

int CoreRuntime::GetLevelNumber() const {
    return engine::ParseInt(_matchState->GetLevel()).value_or(0);
}

// The handlers named by method are virtual where a derived class overrides them, so its version
// runs on the same event. It must not subscribe them again, or they would run twice.
void CoreRuntime::Subscribe() {
    CoreEventManager& bus = *CoreEventManager::Events;
    bus.runStart += {this, &CoreRuntime::OnRunStart};
    bus.gameSpeedUp += {this, &CoreRuntime::OnRunSpeedUp};
    bus.softCurrencyCollected += {this, [this](Currency&, int value) { _attempt.softCurrencyCollected += value; }};
    bus.hardCurrencyCollected += {this, [this](Currency&, int value) { OnHardCurrencyCollected(value); }};
    bus.scoreMultiplierIncreased += {this, [this](float increase) { _baseMultiplier += increase; }};
    bus.distanceRan += {this, &CoreRuntime::OnDistanceRan};
    bus.levelUnload += {this, [this] { _interactionManager->Clear(); }};
    bus.levelRestart += {this, &CoreRuntime::OnLevelRestart};
    bus.runPause += {this, [] { engine::Time::SetTimeScale(0); }};
    bus.runResume += {this, [] { engine::Time::SetTimeScale(1); }};
}

// Copies the row, so the rules hold still during an attempt and are read afresh at each restart.
void CoreRuntime::CacheFromConfigs() {
    _rules = _coreGameConfigModel->row();
}

// Clearing first keeps a repeated start from running the same steps twice per frame.
void CoreRuntime::OnRunStart() {
    _updater.Clear();
    _updater += {this, &CoreRuntime::SpeedUpCooldownUpdate};
    _updater += {this, &CoreRuntime::TrackDuration};
}

void CoreRuntime::OnRunSpeedUp() {
    _updater -= {this, &CoreRuntime::SpeedUpCooldownUpdate};
    _updater += {this, &CoreRuntime::Accelerate};
}

// Only schedules the end of the restart, which comes with a later pass of the chain. Resetting the
// attempt also puts the revive price back to 1.
void CoreRuntime::OnLevelRestart() {
    _updater.Set({this, &CoreRuntime::LevelRestartUpdater});
    _attempt = {};
}

void CoreRuntime::LevelRestartUpdater() {
    // Cleared before the event goes out, so that this step runs once and whatever a listener adds
    // to the chain stays there.
    _updater.Clear();
    CacheFromConfigs();
    CoreEventManager::Events->levelRestartCompleted();
}

void CoreRuntime::ResumeCooldown() {
    _updater += {this, &CoreRuntime::SpeedUpCooldownUpdate};
}

void CoreRuntime::StopAccelerating() {
    _updater -= {this, &CoreRuntime::Accelerate};
}

// Also zeroes the duration, so whoever needs it must read it before this call.
void CoreRuntime::StopTrackingDuration() {
    _updater -= {this, &CoreRuntime::TrackDuration};
    _attempt.runDuration = 0;
}

void CoreRuntime::TrackDuration() {
    _attempt.runDuration += engine::Time::deltaTime();
    CoreEventManager::Events->runDuration(engine::Time::deltaTime());
}

// Soft currency reaches the purse only here, so what an attempt collected is lost if it restarts
// before this.
void CoreRuntime::WriteScoreAndCoins() {
    _totalScore = GetTotalScore();
    _matchState->SetScore(_totalScore);
    _currencyState->IncreaseCurrency(data::CurrencyKey::SOFT, _attempt.softCurrencyCollected);
}

void CoreRuntime::OnDistanceRan(float distance) {
    _attempt.distanceRan += distance;
    // The multiplier is cut to its whole part before it is applied: 2 points per unit over 3 units
    // at 2.9 give 12, not 17.4.
    const float points = static_cast<float>(_rules.pointsPerUnit) * distance * std::trunc(totalMultiplier());
    _attempt.runScore += points;
    CoreEventManager::Events->scoreIncreased(points);
    // Fires again with each distance report while the score stays above the best, so a listener
    // that wants it once must keep track itself.
    if (IsHighScore()) CoreEventManager::Events->highScoreReached();
}

// Unlike soft currency, this is credited at once. A restart clears the attempt's counter but not
// the purse.
void CoreRuntime::OnHardCurrencyCollected(int value) {
    _attempt.hardCurrencyCollected += value;
    data::UnitOfWork work(*_currencyState);
    _currencyState->IncreaseCurrency(data::CurrencyKey::HARD, value);
}

}  // namespace glitzway::runner

#pragma once

#include <map>

#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"
#include "monetization/adverts/i_location_manager.h"
#include "monetization/analytics/analytics_service.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "runner/config/level_config_model.h"
#include "runner/hud/i_run_hud.h"
#include "runner/objective/objective.h"
#include "runner/pacing/interstitial_checker.h"
#include "runner/runtime/core_runtime.h"
#include "runner/runtime/elapsed_time_handler.h"
#include "runner/runtime/run_end.h"

namespace glitzway::runner {

class Box;
class StopTrigger;

/// One level being played. It turns the level's row and the player's belongings into the run's settings, creates the
/// runner, speeds it up, prices its revives, and writes and reports the result. The screens start it, and end it
/// through `end()`.
class GameRuntime final : public CoreRuntime {
public:
    inline static engine::Ref<GameRuntime> Runtime;

    /// From the runner's creation until it first dies on an obstacle. Only then does losing the focus pause the run.
    static bool playerIsPlaying();
    static void SetPlayerIsPlaying(bool playing);

    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

    const LevelConfigData& currentLevelConfig() const { return _currentLevelConfig; }
    /// The best result from before this attempt.
    const data::LevelStateData& currentLevelState() const { return _currentLevelState; }
    const Objective& currentObjective() const { return _currentObjective; }
    bool IsTutorial() const { return GetLevelNumber() == 1; }
    bool isPauseAllowed() const;

    /// The strengths of the power-ups, among other things.
    const GameConfigData& gameConfig() const { return _gameConfig->row(); }
    /// 0 for one that the player does not own.
    float GetPowerupDuration(PowerupType type) const;
    /// Whether this run can lay that power-up on the track, or the player owns it.
    bool OffersPowerup(PowerupType type) const;
    /// 2 for a player who owns the doubler, else 1.
    int permanentCoinDoubler() const { return _permanentCoinDoubler; }

    /// Takes the price of the next revive, whether or not the player can pay. The caller then fires `playerRevive`.
    void BuyRevive(bool fromStore);
    void ReviveReport(bool didRevive);
    /// Credits score, coins, fame and stars. Only the first call of an attempt does anything.
    void WriteProgress();
    /// How this attempt ends.
    RunEnd& end() { return _end; }

    /// The track asks these whether it may change zone, or place a spike, a power-up, an Edgar or fans.
    ElapsedTimeHandler zone, spike, powerup, hardCurrency, tourist;
    bool isReviveVideoWatched = false;

private:
    void Subscribe() override;
    void CacheFromConfigs() override;
    void CacheFromLevelConfig();
    void CacheFromInventoryState();
    bool InstantiatePlayerController();
    /// Back to the map, from a run that lacks its level or its runner.
    void LeaveUnplayable();
    void RestartTimers();

    void OnRunStart() override;
    void OnRunSpeedUp() override;
    void SpeedUpCooldownUpdate() override;
    void Accelerate() override;
    void OnPlayerDeath();
    void OnPlayerRevive();
    void OnBoxCollected(Box& box);
    void OnTutorialStepEnter(StopTrigger& trigger);
    void OnTutorialStepExit(StopTrigger& trigger);
    void OnLevelEnd(RunResult result);
    void OnLevelRestart() override;
    void LevelRestartUpdater() override;

    int GetTotalScore() const override;
    int StoredStars() const { return _playerState->GetLevelStars(_levelId); }
    monetization::MissionData Mission() const;
    std::string TutorialStepName(const StopTrigger& trigger) const;

    engine::Injected<data::InventoryStateModel> _inventory;
    engine::Injected<data::ItemConfigModel> _itemConfig;
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameter;
    engine::Injected<LevelConfigModel> _levelConfig;
    engine::Injected<GameConfigModel> _gameConfig;
    engine::Injected<PlayerStateModel> _playerState;
    engine::Injected<InterstitialChecker> _interstitialChecker;
    engine::Injected<monetization::AnalyticsService> _analyticsService;
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;
    engine::Injected<monetization::ILocationManager> _locationManager;

    std::string _levelId;
    LevelConfigData _currentLevelConfig;
    data::LevelStateData _currentLevelState;
    Objective _currentObjective;
    std::map<PowerupType, float> _powerupDurations;
    int _permanentCoinDoubler = 1;

    float _targetSpeed = 0;
    float _speedUpTimer = 0;
    float _currentCooldown = 0;
    /// The steps that were running when the runner died.
    engine::Event<> _deathCachedUpdater;
    /// How the coming revive was paid for.
    bool _currencyBuy = false;
    bool _fromStore = false;
    int _tutorialObstacleCount = 0;
    bool _progressWritten = false;
    RunEnd _end{*this};
};

}  // namespace glitzway::runner

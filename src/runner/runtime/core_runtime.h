#pragma once

#include "core/views/game_view.h"
#include "data/economy/currency_key.h"
#include "data/economy/currency_state_model.h"
#include "data/match/match_state_model.h"
#include "runner/config/tuning_config_models.h"

namespace glitzway::runner {

class AchievementManager;
class InteractionManager;

/// The numbers of one attempt: speed, distance, score, coins and revives, kept up to date from the bus. What a level
/// and a player add to that is `GameRuntime`'s.
class CoreRuntime : public core::GameView {
public:
    void Inject(engine::Injector& inject) override;
    void Update() override { _updater(); }
    void OnDestroy() override;

    float speed() const { return _speed; }
    /// What everything that moves goes by.
    float modifiedSpeed() const { return _speed * _currentSpeedMultiplier + _currentSpeedOffset; }
    void ModifySpeed(float multiplier, float offset);
    float gravity() const { return _rules.gravity; }
    float chaseDuration() const { return _rules.chaseDuration; }

    int Score() const { return engine::TruncateToInt(_attempt.runScore); }
    /// Only its whole part counts towards the score.
    float totalMultiplier() const { return _baseMultiplier * tempMultiplier; }
    int highScore() const { return _highScore; }
    /// The whole score, as the result shows it, above the best: a fraction over an equal score is no new best.
    bool IsHighScore() const { return Score() > _highScore; }
    /// With its bonuses, once the progress has been written.
    int totalScore() const { return _totalScore; }

    int softCurrencyCollected() const { return _attempt.softCurrencyCollected; }
    int hardCurrencyCollected() const { return _attempt.hardCurrencyCollected; }
    float distanceRan() const { return _attempt.distanceRan; }
    float runDuration() const { return _attempt.runDuration; }

    int reviveCost() const { return _attempt.reviveCost; }
    int reviveCount() const { return _attempt.reviveCount; }
    bool ReviveAvailable() const;
    /// Whether the player can pay for the next revive; `deficiency` is its cost less the balance.
    bool CheckHardCurrencyRequirements(int& deficiency) const;

    /// 0 when the match's level is not a number.
    int GetLevelNumber() const;

    /// The fame boost's share of the multiplier.
    float tempMultiplier = 1;

protected:
    /// What a restart forgets.
    struct Attempt {
        float runScore = 0;
        float distanceRan = 0;
        float runDuration = 0;
        int softCurrencyCollected = 0;
        int hardCurrencyCollected = 0;
        int reviveCost = 1;
        int reviveCount = 0;
    };

    virtual void Subscribe();
    virtual void CacheFromConfigs();
    virtual void OnRunStart();
    virtual void OnRunSpeedUp();
    virtual void OnLevelRestart();
    virtual void LevelRestartUpdater();
    virtual void SpeedUpCooldownUpdate() = 0;
    virtual void Accelerate() = 0;
    virtual int GetTotalScore() const = 0;

    void ResumeCooldown();
    void StopAccelerating();
    void StopTrackingDuration();
    /// Puts the score in the match, and the coins in the purse.
    void WriteScoreAndCoins();

    engine::Injected<data::CurrencyStateModel> _currencyState;
    engine::Injected<data::MatchStateModel> _matchState;
    engine::Event<> _updater;
    CoreGameConfigData _rules;
    Attempt _attempt;
    float _speed = 0;
    float _baseMultiplier = 1;
    int _highScore = 0;

private:
    void TrackDuration();
    void OnDistanceRan(float distance);
    void OnHardCurrencyCollected(int value);

    engine::Injected<CoreGameConfigModel> _coreGameConfigModel;
    engine::Injected<InteractionManager> _interactionManager;
    /// Only so that it exists.
    engine::Injected<AchievementManager> _achievementManager;
    float _currentSpeedMultiplier = 1;
    float _currentSpeedOffset = 0;
    int _totalScore = 0;
};

}  // namespace glitzway::runner

#pragma once

#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/animation/curve.h"
#include "engine/ui/text/text.h"
#include "monetization/adverts/advert_signals.h"
#include "monetization/adverts/i_rewarded_ads.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/store/i_store_manager.h"
#include "presentation/panels/panel.h"
#include "runner/config/tuning_config_models.h"
#include "runner/hud/i_run_hud.h"
#include "runner/pacing/interstitial_checker.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_type.h"
#include "runner/world/pickup.h"
#include "screens/widgets/powerup_bar.h"

namespace glitzway::screens {

class NextFriendIndicator;
class ObjectiveProgressBar;
class PauseScreen;
class ReviveScreen;
class RunEndScreen;

/// The screen over a run, and the state machine of every panel that lies over it: the numbers while running, the
/// pause, the count-down back into the run, the revive offer and the result. It locks the screen while a purchase or
/// a video is in front, pays for revives, and carries the three ways out of a finished run.
///
/// It steps its own animations, then the objective bar's, then the revive offer's, once a frame.
class LevelUI : public core::GameView, public runner::IRunHud {
public:
    using State = runner::HudState;
    static constexpr float CountDownCooldown = 2.1f;

    /// The one of the loaded scene; empty outside a run.
    static engine::Ref<LevelUI> instance();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    State state() const override { return _state; }
    void SetState(State state) override;
    void EndCountDown() override;
    void ScreenLock(bool cacheTime) override;
    void ScreenUnlock() override;
    void Flash(float duration, std::vector<engine::Color> colors) override;
    bool videoReady() const override;
    int lastDeficiency() const override { return _lastDeficiency; }
    /// A purchase, a video or a view of the publishing SDK is in front.
    bool isLocked() const { return _cachedTimeScale.has_value(); }

    /// Steps an element each frame until its `Update` answers true.
    void Activate(presentation::IActivatable& element);
    /// Hides an element, and steps it on until its `Update` answers true.
    void Deactivate(presentation::IActivatable& element);
    void SetLockScreenText(std::string_view text);
    /// Tells the player, on the lock, that a watched video has paid for the revive.
    void ScreenLockWatched();

    /// Leaves the run for the map, perhaps through an interstitial.
    void GoToMap(bool showAds);

    // What the controls of the layout call.
    void ButtonStart();
    void ButtonPause();
    void ButtonResume();
    void ButtonBackToMenu();
    void ButtonRevive();
    void ButtonReviveVideoReward();
    void ButtonContinue();
    void ButtonTryAgain();
    void ButtonLockContinue();
    void ScreenTapUnlock();
    void ButtonToggleSound();
    void ButtonToggleMusic();

    ObjectiveProgressBar& objectiveProgressBar() const { return *_objectiveProgressBar; }
    ReviveScreen& reviveScreen() const { return *_reviveScreen; }
    RunEndScreen& runEndScreen() const { return *_runEndScreen; }
    PauseScreen& pauseScreen() const { return *_pauseScreen; }

    // Read by the screens that it drives.
    float uiShineRotationSpeed = 0;
    float uiProgressSpeed = 0;
    float uiCountDownStartScale = 1;
    float reviveDuration = 0;
    const data::CurrencyStateModel& currencyState() const { return *_currencyState; }
    monetization::IRewardedAds& rewardedAds() const { return *_rewardedAds; }
    const PowerupIcons& powerupIcons() const { return _icons; }

private:
    // level_ui.cpp: states, stepping, and the start, end and restart of a run.
    void DeactivateAll();
    void Subscribe();
    void OnGameInitialized();
    void OnRunStart();
    void OnRunEnd(runner::RunResult result);
    void OnLevelRestart();
    void OnEndIdle();
    void UpdateActivatables();
    engine::Coroutine DisableTouchForSeconds(float seconds);
    void Idle() {}

    // level_ui_lock.cpp: the count-down back into the run, and the lock while something is in front of it.
    void StartCountDown();
    void CountDown();
    void RefreshCounter(int digit);
    void ReleaseLock();

    // level_ui_revive.cpp
    void OnRevivePurchaseDone(const monetization::BuyItemResult& result);
    void OnRewardedAdResultSignal(bool watched, data::GameElementData reward);
    void ScreenUnlockRevive();
    bool IsReviveOffered() const { return _state == State::REVIVE1; }

    // level_ui_exits.cpp
    void OnInterstitialDone(monetization::LocationResult result);
    void SetSound(bool on);
    void SetMusic(bool on);
    void ShowSettings();

    // level_ui_display.cpp: the counters, power-up bars, multiplier and flashes.
    void DescribeDisplay(engine::Fields& fields);
    void ResetLabels();
    void RefreshLabels();
    void OnSoftCurrencyCollected(runner::Currency& currency, int amount);
    void OnScoreIncreased(float amount);
    void OnScoreMultiplierIncreased(float amount);
    void OnPowerupCollected(runner::PowerupType type);
    void OnPowerupExpired(runner::PowerupType type);
    void OnPlayerDeath(runner::PlayerController& player);
    void OnPlayerRevive(runner::PlayerController& player);
    void ActivatePowerupBar(runner::PowerupType type, float duration);
    void UpdatePowerupBars();
    void UpdateBarPositions();
    void ReturnAllBars();
    void SetMultiplierRestColors(engine::Color rest, engine::Color peak);
    void EnterMultiplierUpdate();
    void MultiplierUpdate();
    void ExitMultiplierUpdate();
    std::string MultiplierText() const;
    void SubscribeTutorialSlideIns();
    void OnTutorialDistanceRan(float distance);
    void OnTutorialSoftCurrencyCollected(runner::Currency& currency, int amount);
    void ScorePanelTween();
    void CurrencyPanelTween();

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::CurrencyStateModel> _currencyState;
    engine::Injected<monetization::RequestInterstitialSignal> _requestInterstitialSignal;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
    engine::Injected<monetization::RequestRewardedAdsSignal> _requestRewardedAdsSignal;
    engine::Injected<monetization::IRewardedAds> _rewardedAds;
    engine::Injected<monetization::RewardedAdResultSignal> _rewardedAdResultSignal;
    engine::Injected<data::SettingsStateModel> _settingsStateModel;
    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<runner::GameConfigModel> _gameConfig;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<runner::InterstitialChecker> _interstitialChecker;

    std::vector<data::ItemConfigData> _hardCurrencyPacks;
    State _state = State::START;

    engine::Ref<PauseScreen> _pauseScreen;
    engine::Ref<ReviveScreen> _reviveScreen;
    engine::Ref<RunEndScreen> _runEndScreen;
    engine::Ref<ObjectiveProgressBar> _objectiveProgressBar;
    engine::Ref<NextFriendIndicator> _avatarPanel;
    engine::Ref<engine::GameObject> _soundStateOn, _soundStateOff, _musicStateOn, _musicStateOff;
    presentation::Panel _pauseButton, _currencyPanel, _scorePanel, _lockScreenPanel;
    engine::Ref<engine::Text> _lockText;

    engine::Event<> _updater;
    std::vector<presentation::IActivatable*> _updateList;
    bool _stepping = false;

    int _lastDeficiency = 0;
    /// The time scale to go back to when the lock ends; empty while nothing is locked.
    std::optional<float> _cachedTimeScale;
    bool _didPressTryAgain = false;
    /// The attempt has been left. Its end has stored its result already.
    bool _levelEnded = false;
    /// No video is awaited.
    bool _videoDone = true;

    std::vector<engine::Ref<engine::GameObject>> _counterList;
    engine::Ref<engine::Transform> _group;
    float _growSpeed = 0;
    int _lastValue = 0;
    float _currentCountDownTimer = 0;

    // The display half.
    PowerupIcons _icons{&runner::PowerupKind::barIcon};
    engine::Ref<engine::Text> _softCurrencyText, _scoreText, _multiplierText;
    presentation::ColorFader _whiteFlash;
    std::vector<PowerupBar> _inactiveBars, _activeBars;
    std::vector<engine::Vec2> _powerupBarPositions;
    engine::Curve _multiplierAnimationCurve;
    float _multiplierAnimationDuration = 0.5f;
    float _multiplierAnimationTimer = 0;
    engine::Color _multiplierDefaultColor, _multiplierPowerColor;
    engine::Color _multiplierStateColor, _multiplierUpdateColor;
    engine::Color _multiplierUpdateFanColor, _multiplierUpdateFanPowerColor;
    float _multiplierRotateAngle = 20;
    float _tempMultiplierScale = 1.5f;
    float _rotationDirection = 1;
    int _softCurrencyCount = 0;
    float _scoreCount = 0;
};

}  // namespace glitzway::screens

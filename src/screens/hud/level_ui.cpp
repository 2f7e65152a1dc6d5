/*
 * Runs the HUD as a state machine over the run's panels, driven by the runner's events and the
 * layout's buttons. Awake claims the shared HUD slot and subscribes; the game-initialized event
 * then allows Update to step, and the run's start enters the running state. SetState hides the
 * panels before it shows those of the new state. Per-frame work hangs on one updater event, where
 * steps are added and removed as needed, and animated elements wait in a list that one of these
 * steps works through.
 */
#include "screens/hud/level_ui.h"

#include <stdexcept>

#include "data/economy/currency_key.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "screens/fans/next_friend_indicator.h"
#include "screens/hud/objective_progress_bar.h"
#include "screens/hud/pause_screen.h"
#include "screens/hud/revive_screen.h"
#include "screens/run_end/run_end_screen.h"
#include "screens/sounds.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {

using namespace runner;
using enum HudState;

namespace {

/// After a pause or a revive, a finger still on the screen must not steer.
constexpr float kNoControlSeconds = 0.3f;

// False also when no runtime exists, so callers need no check of their own.
bool IsTutorial() {
    return GameRuntime::Runtime && GameRuntime::Runtime->IsTutorial();
}

}  // namespace

engine::Ref<LevelUI> LevelUI::instance() {
    return IRunHud::instance.As<LevelUI>();
}

void LevelUI::Describe(engine::Fields& fields) {
    fields("pauseScreen", _pauseScreen);
    fields("soundStateOn", _soundStateOn);
    fields("soundStateOff", _soundStateOff);
    fields("musicStateOn", _musicStateOn);
    fields("musicStateOff", _musicStateOff);
    fields("reviveScreen", _reviveScreen);
    fields("runEndScreen", _runEndScreen);
    fields("objectiveProgressBar", _objectiveProgressBar);
    fields("avatarPanel", _avatarPanel);
    fields("pauseButton", _pauseButton);
    fields("currencyPanel", _currencyPanel);
    fields("scorePanel", _scorePanel);
    fields("lockScreenPanel", _lockScreenPanel);
    fields("lockText", _lockText);
    fields("counterList", _counterList);
    fields("group", _group);
    fields("growSpeed", _growSpeed);

    DescribeDisplay(fields);

    fields.Handler("ButtonStart", this, &LevelUI::ButtonStart);
    fields.Handler("ButtonPause", this, &LevelUI::ButtonPause);
    fields.Handler("ButtonResume", this, &LevelUI::ButtonResume);
    fields.Handler("ButtonBackToMenu", this, &LevelUI::ButtonBackToMenu);
    fields.Handler("ButtonRevive", this, &LevelUI::ButtonRevive);
    fields.Handler("ButtonReviveVideoReward", this, &LevelUI::ButtonReviveVideoReward);
    fields.Handler("ButtonContinue", this, &LevelUI::ButtonContinue);
    fields.Handler("ButtonTryAgain", this, &LevelUI::ButtonTryAgain);
    fields.Handler("ButtonLockContinue", this, &LevelUI::ButtonLockContinue);
    fields.Handler("ScreenTapUnlock", this, &LevelUI::ScreenTapUnlock);
    fields.Handler("ButtonToggleSound", this, &LevelUI::ButtonToggleSound);
    fields.Handler("ButtonToggleMusic", this, &LevelUI::ButtonToggleMusic);
}

void LevelUI::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_itemConfigModel, _currencyState, _requestInterstitialSignal, _interstitialDoneSignal,
           _requestRewardedAdsSignal, _rewardedAds, _rewardedAdResultSignal, _settingsStateModel, _storeManager,
           _gameConfig, _deltaDNAManagerEvents, _interstitialChecker);
}

void LevelUI::Awake() {
    GameView::Awake();
    // A second HUD destroys its object before it subscribes or replaces the first.
    if (IRunHud::instance && IRunHud::instance.get() != this) return engine::Destroy(gameObject());
    IRunHud::instance = this;
    // Set gives the updater a step that does nothing; the real ones are added beside it.
    _updater.Set({this, &LevelUI::Idle});
    ShowSettings();
    Subscribe();
    _pauseScreen->backButtonManager().AddBackButtonHandler({_pauseScreen.get(), &PauseScreen::OnBackButton});
    // Update does nothing until OnGameInitialized turns this on, since the bar and the revive
    // screen are initialized there.
    _stepping = false;
}

void LevelUI::Start() {
    GameView::Start();
    const GameConfigData& config = _gameConfig->row();
    uiShineRotationSpeed = config.uiShineRotationSpeed;
    uiProgressSpeed = config.uiProgressSpeed;
    uiCountDownStartScale = config.uiCountDownStartScale;
    reviveDuration = config.reviveDuration;
    for (data::ItemConfigData& item : _itemConfigModel->GetAllConfigs()) {
        // The key is stored as text, so it is compared with the enum value's name.
        if (item.category == "STORE" && item.itemType == data::ItemType::Currency &&
            item.itemTypeKey == engine::EnumName(data::CurrencyKey::HARD))
            _hardCurrencyPacks.push_back(std::move(item));
    }
}

void LevelUI::Update() {
    if (!_stepping) return;
    _updater();
    _objectiveProgressBar->updater();
    _reviveScreen->updater();
}

void LevelUI::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too, and must leave the first HUD's slot
    // alone.
    if (IRunHud::instance.get() == this) IRunHud::instance = nullptr;
    GameView::OnDestroy();
}

void LevelUI::Subscribe() {
    CoreEventManager& core = *CoreEventManager::Events;
    core.gameInitialized += {this, &LevelUI::OnGameInitialized};
    core.runStart += {this, &LevelUI::OnRunStart};
    core.softCurrencyCollected += {this, &LevelUI::OnSoftCurrencyCollected};
    core.scoreIncreased += {this, &LevelUI::OnScoreIncreased};
    core.scoreMultiplierIncreased += {this, &LevelUI::OnScoreMultiplierIncreased};
    core.powerupCollected += {this, &LevelUI::OnPowerupCollected};
    core.powerupExpired += {this, &LevelUI::OnPowerupExpired};
    core.levelRestart += {this, &LevelUI::OnLevelRestart};
    GameEventManager& game = *GameEventManager::Events;
    game.playerDeath += {this, &LevelUI::OnPlayerDeath};
    game.playerRevive += {this, &LevelUI::OnPlayerRevive};
    game.endIdle += {this, &LevelUI::OnEndIdle};
    game.runEnd += {this, &LevelUI::OnRunEnd};
}

void LevelUI::OnGameInitialized() {
    _stepping = true;
    ResetLabels();
    _objectiveProgressBar->Initialize();
    _reviveScreen->Initialize();
}

// RUN stores the state itself and returns, while the cases that break are stored after the switch.
// StartCountDown therefore runs while _state still holds the state that the count-down was entered
// from.
void LevelUI::SetState(State state) {
    DeactivateAll();
    // The cast to unsigned turns a negative value into a huge one, so a single comparison catches
    // both ends: -1 becomes 4294967295 where unsigned has 32 bits.
    if (static_cast<unsigned>(state) > static_cast<unsigned>(OBJECTIVE))
        throw std::out_of_range(fmt::format("there is no HUD state {}", static_cast<int>(state)));
    switch (state) {
        case RUN:
            // From a run that never stopped (a timed banner's end) the finger on the screen is steering already.
            if (_state != RUN)
                util::RoutineManager::Core().startRoutine(*this, DisableTouchForSeconds(kNoControlSeconds));
            if (_settingsStateModel->MusicOn()) engine::AudioManager::ResumePlaylists();
            _objectiveProgressBar->gameObject().SetActive(true);
            // In the tutorial these panels stay hidden here; OnRunStart subscribes the slide-ins
            // for that case.
            if (!IsTutorial()) {
                _scorePanel.Show();
                if (_avatarPanel) _avatarPanel->Show();
                _pauseButton.Show();
                _currencyPanel.Show();
            }
            // Stored before the event is raised, so that listeners of runResume already read RUN.
            _state = RUN;
            CoreEventManager::Events->runResume();
            return;
        case PAUSE:
            if (_state == COUNT || _state == REVIVE1 || _state == END_IDLE || _state == RUN_OVER) return;
            // Listeners of runPause still read the earlier state, because _state changes after the
            // switch.
            CoreEventManager::Events->runPause();
            engine::AudioManager::PauseEverything();
            _pauseScreen->gameObject().SetActive(true);
            break;
        case COUNT: StartCountDown(); break;
        case REVIVE1:
            // Control comes back through the RUN case, whose routine returns it after the short
            // delay.
            PlayerController::SetCanControl(false);
            _currencyPanel.Show();
            _scorePanel.Show();
            _objectiveProgressBar->gameObject().SetActive(true);
            _reviveScreen->gameObject().SetActive(true);
            break;
        case RUN_OVER:
            _runEndScreen->gameObject().SetActive(true);
            _objectiveProgressBar->gameObject().SetActive(true);
            break;
        case OBJECTIVE:
            // The banner that stops the run; the bar stays beside it.
            _objectiveProgressBar->gameObject().SetActive(true);
            break;
        case END_IDLE:
            // The victory takes the whole screen: the run's power-ups end with it, and their bars go now.
            ReturnAllBars();
            break;
        case START: break;
    }
    _state = state;
}

void LevelUI::DeactivateAll() {
    _runEndScreen->gameObject().SetActive(false);
    _pauseScreen->gameObject().SetActive(false);
    if (_avatarPanel) _avatarPanel->Hide();
    _pauseButton.Hide();
    _currencyPanel.Hide();
    _scorePanel.Hide();
    _objectiveProgressBar->gameObject().SetActive(false);
    _reviveScreen->gameObject().SetActive(false);
    // A new state takes the lock down with its panel; the next lock remembers the time of its own.
    _lockScreenPanel.Hide();
    _cachedTimeScale.reset();
}

engine::Coroutine LevelUI::DisableTouchForSeconds(float seconds) {
    PlayerController::SetCanControl(false);
    co_yield engine::Seconds{seconds};
    PlayerController::SetCanControl(true);
}

void LevelUI::OnRunStart() {
    if (IsTutorial()) {
        engine::AudioManager::TriggerPlaylistClip(sounds::kRunMusic);
        SubscribeTutorialSlideIns();
    }
    _levelEnded = false;
    RefreshLabels();
    SetState(RUN);
    // Each step is removed before it is added, so that it is registered once. Activate may have
    // added UpdateActivatables before the run started, and a second entry would step the elements
    // twice a frame.
    _updater -= {this, &LevelUI::UpdateActivatables};
    _updater += {this, &LevelUI::UpdateActivatables};
    _updater -= {this, &LevelUI::UpdatePowerupBars};
    _updater += {this, &LevelUI::UpdatePowerupBars};
    _objectiveProgressBar->OnStarReached(0);
    SetMultiplierRestColors(_multiplierDefaultColor, _multiplierUpdateFanColor);
}

void LevelUI::OnEndIdle() {
    if (GameRuntime::Runtime) GameRuntime::Runtime->end().Finish();
}

// Bars and lock go first, whatever the result. Quitting then leaves for the map with adverts
// allowed and without filling the result screen; other results read the score and the record from
// the runtime, which must still exist.
void LevelUI::OnRunEnd(RunResult result) {
    ReturnAllBars();
    ReleaseLock();
    if (result == RunResult::QUIT) {
        _runEndScreen->state = RunResult::QUIT;
        return GoToMap(true);
    }
    // Filled while it is hidden, from the run as its end has credited it. The end shows it once it is saved.
    _runEndScreen->SetScreen(result, GameRuntime::Runtime->Score(), GameRuntime::Runtime->IsHighScore());
}

// Puts the HUD back to the start of a run. The bar is unsubscribed before it is initialized again,
// and the counts are zeroed before OnRunStart refreshes the labels.
void LevelUI::OnLevelRestart() {
    engine::AudioManager::TriggerPlaylistClip(sounds::kRunMusic);
    _objectiveProgressBar->Unsubscribe();
    _updater -= {this, &LevelUI::UpdateActivatables};
    _updater -= {this, &LevelUI::UpdatePowerupBars};
    _softCurrencyCount = 0;
    _scoreCount = 0;
    _objectiveProgressBar->Initialize();
    _reviveScreen->Initialize();
    if (PlayerController::player) PlayerController::player->gameObject().SetActive(true);
    OnRunStart();
}

// The list keeps bare pointers, so an element must live until its Update answers true. Showing it
// again while it is listed adds no second entry. The step is registered anew because
// UpdateActivatables removes itself once the list is empty.
void LevelUI::Activate(presentation::IActivatable& element) {
    element.Activate();
    if (std::ranges::find(_updateList, &element) == _updateList.end()) _updateList.push_back(&element);
    _updater -= {this, &LevelUI::UpdateActivatables};
    _updater += {this, &LevelUI::UpdateActivatables};
}

void LevelUI::Deactivate(presentation::IActivatable& element) {
    element.Deactivate();
    // An element still being animated in keeps its one entry, so it is not stepped twice a frame.
    if (std::ranges::find(_updateList, &element) == _updateList.end()) _updateList.push_back(&element);
}

void LevelUI::UpdateActivatables() {
    // Runs backwards so that an erase moves only elements already visited. With three elements and
    // the middle one done, the one at index 2 slides to 1 and the loop goes on to 0.
    for (auto i = std::ssize(_updateList) - 1; i >= 0; --i) {
        if (_updateList[i]->Update()) _updateList.erase(_updateList.begin() + i);
    }
    if (_updateList.empty()) _updater -= {this, &LevelUI::UpdateActivatables};
}

}  // namespace glitzway::screens

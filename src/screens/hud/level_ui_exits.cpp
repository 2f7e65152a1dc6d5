/*
 * Handles the HUD's buttons for starting, pausing, resuming, leaving and restarting a run, and the
 * switches for sound and music. Leaving may request an interstitial and loads the map without
 * waiting for it, whereas a restart waits for OnInterstitialDone. On a finished run, a fame
 * level-up still to come uses up the press, and the player has to press again. _levelEnded makes
 * ButtonContinue do nothing once an exit has been taken, and _didPressTryAgain marks an ad request
 * that is still unanswered.
 */
#include "data/database/unit_of_work.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "presentation/loading/level_loader.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/pause_screen.h"
#include "screens/run_end/run_end_screen.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using namespace runner;

namespace {

constexpr std::string_view kSoundBus = "Sound";

void Press() {
    engine::AudioManager::PlaySound(sounds::kPress);
}

}  // namespace

void LevelUI::ButtonStart() {
    Press();
    CoreEventManager::Events->runStart();
}

void LevelUI::ButtonPause() {
    Press();
    // Set before the state changes, so that the flag is already in place when the pause begins.
    _pauseScreen->fromTap = true;
    SetState(State::PAUSE);
}

// Goes to the count-down and not straight to the run; EndCountDown then sets RUN.
void LevelUI::ButtonResume() {
    Press();
    SetState(State::COUNT);
}

void LevelUI::ButtonBackToMenu() {
    Press();
    // A finished run has its result already: leaving a won one is going on, and a lost one stays lost.
    if (_state == State::RUN_OVER) {
        // A fame level-up still to come would be lost with the scene: it comes up now, over this result.
        if (_runEndScreen->FinishFameLevelUp()) return;
        // _levelEnded must still be unset here, because ButtonContinue returns at once when it is
        // set. ButtonContinue sets it itself.
        if (_runEndScreen->state == RunResult::WIN) return ButtonContinue();
        _levelEnded = true;
        return GoToMap(true);
    }
    // Time may be standing still when the player leaves, so it is set going before the run quits
    // or the map loads.
    engine::Time::SetTimeScale(1);
    if (GameRuntime::Runtime) {
        // A run in progress is quit through its own end; only without a runtime is the map loaded
        // from here.
        GameRuntime::Runtime->end().Quit();
    } else {
        GoToMap(true);
    }
    _levelEnded = true;
}

void LevelUI::ButtonContinue() {
    engine::LogError(" = = = = = = = C O N T I N U E = = = = = = = = ");
    if (_levelEnded) return;
    // Returns before _levelEnded is set, so that the next press can still continue.
    if (_state == State::RUN_OVER && _runEndScreen->FinishFameLevelUp()) return Press();
    _levelEnded = true;
    Press();
    engine::AudioManager::TriggerPlaylistClip(sounds::kRunEnd);
    engine::LogError(" = = = = = = = C O N T I N U E   C L I C K E D = = = = = = = = {}",
                     engine::BoolText(_interstitialChecker->ShouldDisplayInterstitial()));
    GoToMap(true);
}

// Loads the map in any case. The interstitial is requested only if the caller allows ads, one is
// due and the settings show ads; the loading does not wait for its answer.
void LevelUI::GoToMap(bool showAds) {
    engine::AudioManager::PauseEverything();
    if (showAds && _interstitialChecker->ShouldDisplayInterstitial()) {
        if (_settingsStateModel->ShowingAds()) {
            _requestInterstitialSignal->Dispatch();
            engine::LogError(
                " = = = = = = = C O N T I N U E   I N T E R S T I T I A L   D I S P A T C H E D = = = = = = = = ");
        } else {
            engine::LogError(" = = = = = = = C O N T I N U E  -  N O   I N T E R S T I T I A L = = = = = = = = ");
        }
    }
    presentation::LevelLoader::LoadMap();
}

// Restarts at once if no interstitial is due or ads are off. Otherwise the first press requests
// one and leaves the restart to OnInterstitialDone, and a second press before the answer restarts
// without waiting.
void LevelUI::ButtonTryAgain() {
    engine::LogError(" = = = = = = = T R Y   A G A I N = = = = = = = = ");
    // A fame level-up still to come would open over the next run: it comes up now, over this result.
    if (_state == State::RUN_OVER && _runEndScreen->FinishFameLevelUp()) return Press();
    _levelEnded = true;
    Press();
    engine::Time::SetTimeScale(1);
    const bool due = _interstitialChecker->ShouldDisplayInterstitial();
    engine::LogError(" = = = = = = = T R Y   A G A I N   C L I C K E D = = = = = = = = {}", engine::BoolText(due));
    const engine::Delegate<monetization::LocationResult> listener{this, &LevelUI::OnInterstitialDone};
    if (!due) {
        engine::LogError(" = = = = = = = T R Y   A G A I N  - W I T H O U T - A D S = = = = = = = = ");
    } else if (!_settingsStateModel->ShowingAds()) {
        engine::LogError(" = = = = = = = T R Y   A G A I N  -  N O   I N T E R S T I T I A L = = = = = = = = ");
        _interstitialDoneSignal->RemoveListener(listener);
    } else if (!_didPressTryAgain) {
        engine::LogError(
            " = = = = = = = T R Y   A G A I N   I N T E R S T I T I A L   D I S P A T C H E D = = = = = = = = ");
        // The flag and the listener are in place before the request goes out, so an answer that
        // comes during Dispatch is still heard and clears the flag.
        _didPressTryAgain = true;
        _interstitialDoneSignal->AddOnce(listener);
        return _requestInterstitialSignal->Dispatch();
    } else {
        engine::LogInfo("ButtonTryAgain - Force level restart");
        // The listener goes before the restart below, or a late answer would restart the level a
        // second time.
        _interstitialDoneSignal->RemoveListener(listener);
        _didPressTryAgain = false;
    }
    CoreEventManager::Events->levelRestart();
}

// The result is not looked at: the level restarts whether or not an ad was shown.
void LevelUI::OnInterstitialDone(monetization::LocationResult /*result*/) {
    engine::LogError("= = = = = = = T R Y   A G A I N  -  I N T E R S T I T I A L  D O N E= = = = = = = =");
    _didPressTryAgain = false;
    CoreEventManager::Events->levelRestart();
}

void LevelUI::ButtonLockContinue() {
    Press();
    ScreenUnlock();
}

void LevelUI::ScreenTapUnlock() {
    ScreenUnlock();
    engine::LogWarning("TAP UNLOCK SCREEN!");
}

void LevelUI::ButtonToggleSound() {
    Press();
    SetSound(!_settingsStateModel->SoundOn());
}

void LevelUI::ButtonToggleMusic() {
    Press();
    SetMusic(!_settingsStateModel->MusicOn());
}

// The model can only toggle, so it is touched just when the wanted value differs; the unit of work
// spans that change alone. The bus is muted or unmuted even when the setting stays the same, so
// passing the stored value brings the audio into line with it.
void LevelUI::SetSound(bool on) {
    if (on != _settingsStateModel->SoundOn()) {
        data::UnitOfWork work(*_settingsStateModel);
        _settingsStateModel->ToggleSound();
    }
    ShowSettings();
    engine::AudioManager::SetBusMuted(kSoundBus, !on);
}

// Works like SetSound, but acts on the playlists instead of a bus.
void LevelUI::SetMusic(bool on) {
    if (on != _settingsStateModel->MusicOn()) {
        data::UnitOfWork work(*_settingsStateModel);
        _settingsStateModel->ToggleMusic();
    }
    ShowSettings();
    engine::AudioManager::SetPlaylistsMuted(!on);
}

// Shows what the model holds, so it has to be called after a toggle.
void LevelUI::ShowSettings() {
    _soundStateOn->SetActive(_settingsStateModel->SoundOn());
    _soundStateOff->SetActive(!_settingsStateModel->SoundOn());
    _musicStateOn->SetActive(_settingsStateModel->MusicOn());
    _musicStateOff->SetActive(!_settingsStateModel->MusicOn());
}

}  // namespace glitzway::screens

/*
 * Runs the count-down that leads back into the run, and the lock panel that stops time and the
 * playlists. CountDown is a per-frame step on unscaled time, so it also works while time stands
 * still. A lock and its unlock are tied by _cachedTimeScale, which holds a value from the first
 * until the second.
 */
#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "screens/hud/level_ui.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using enum runner::HudState;

namespace {

/// The count-down's timer runs at twice real time, from 2.1 to -1.
constexpr float kCountDownPace = 2;
constexpr float kCountDownEnd = -1;

}  // namespace

void LevelUI::StartCountDown() {
    _currentCountDownTimer = CountDownCooldown;
    // The timer's first value, 2.1, also rounds up to 3, so nothing is shown until it falls to 2,
    // some 0.05 s later.
    _lastValue = 3;
    _group->SetLocalScale(engine::Vec3(uiCountDownStartScale));
    _group->gameObject().SetActive(true);
    _updater -= {this, &LevelUI::CountDown};
    _updater += {this, &LevelUI::CountDown};
}

void LevelUI::CountDown() {
    const float dt = engine::Time::unscaledDeltaTime();
    const int digit = static_cast<int>(std::ceil(_currentCountDownTimer));
    if (_lastValue > digit) {
        _lastValue = digit;
        RefreshCounter(digit);
    }
    _currentCountDownTimer -= kCountDownPace * dt;
    _group->SetLocalScale(_group->localScale() + engine::Vec3(_growSpeed * dt));
    if (_currentCountDownTimer <= kCountDownEnd) EndCountDown();
}

void LevelUI::RefreshCounter(int digit) {
    engine::AudioManager::PlaySound(sounds::kCountdown);
    // The digit is the index into the list, so entry 0 is the last one shown.
    for (int i = 0; i < std::ssize(_counterList); ++i) _counterList[i]->SetActive(i == digit);
    _group->SetLocalScale(engine::Vec3(uiCountDownStartScale));
}

void LevelUI::EndCountDown() {
    _updater -= {this, &LevelUI::CountDown};
    _group->gameObject().SetActive(false);
    for (const auto& digit : _counterList) digit->SetActive(false);
    SetState(RUN);
}

void LevelUI::ScreenLock(bool cacheTime) {
    _lockScreenPanel.Show();
    // A second lock over the first must not take the frozen time for the one to go back to.
    if (!_cachedTimeScale) _cachedTimeScale = cacheTime ? engine::Time::timeScale() : 1.f;
    engine::Time::SetTimeScale(0);
    engine::AudioManager::PausePlaylists();
}

void LevelUI::ScreenUnlock() {
    // Emptying the cache makes a second unlock harmless to the time scale: it just sets the
    // current one again.
    const float scale = std::exchange(_cachedTimeScale, {}).value_or(engine::Time::timeScale());
    // During a pause the time scale is left alone, so lifting the lock does not set the run going.
    if (_state != PAUSE) engine::Time::SetTimeScale(scale);
    _lockScreenPanel.Hide();
    // While a rewarded video is awaited the playlists stay silent; its answer resumes them.
    if (_videoDone) engine::AudioManager::ResumePlaylists();
    engine::LogWarning("AUTO UNLOCK SCREEN!");
}

void LevelUI::ReleaseLock() {
    if (_cachedTimeScale) ScreenUnlock();
}

void LevelUI::SetLockScreenText(std::string_view text) {
    _lockText->SetText(text);
}

void LevelUI::ScreenLockWatched() {
    SetLockScreenText("Revive Rewarded!");
}

}  // namespace glitzway::screens

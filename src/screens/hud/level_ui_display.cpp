/*
 * Keeps the counters, the multiplier label, the power-up bars, the tutorial's panels and the
 * full-screen flash of the run in step with game events. Handlers update the state held here and
 * register per-frame steps in _updater; the multiplier's steps and the panel slides take
 * themselves out once done, while the power-up step stays until the player dies. Steps are removed
 * before they are added, so a repeated event cannot register one twice. Bars move between
 * _activeBars and _inactiveBars and are reused, not created. The multiplier and the slides run on
 * unscaled time, so slowing the run does not slow them.
 */
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/shop/format_utility.h"

namespace glitzway::screens {

using namespace runner;

namespace {

constexpr float kReviveFlashSeconds = 0.8f;
/// The tutorial's panels slide in from beyond the right edge.
constexpr engine::Vec2 kScorePanelFrom{540, -21}, kScorePanelTo{0, -21};
constexpr engine::Vec2 kCurrencyPanelFrom{380, -138}, kCurrencyPanelTo{0, -138};
// In units a second: the score panel's 540 units take about 0.54 s, the currency panel's 380 about
// 0.38 s.
constexpr float kSlideInSpeed = 1000;
/// The multiplier flashes to its update colour in the first half of its animation and back in the second.
constexpr float kMultiplierFlashPeak = 0.5f;

// Moves the panel by one frame's step and returns true once it has arrived. Comparing x alone is
// enough because both slides keep their y and come from the right, so x only falls towards the
// target.
bool SlideTowards(engine::RectTransform& panel, engine::Vec2 to) {
    panel.SetAnchoredPosition(
        engine::MoveTowards(panel.anchoredPosition(), to, kSlideInSpeed * engine::Time::unscaledDeltaTime()));
    return panel.anchoredPosition().x <= to.x;
}

/// The counters show whole amounts, grouped as every amount on screen is.
std::string CounterText(float amount) {
    // The fraction is dropped and not rounded, so 1234.9 counts as 1234. The float behind it keeps
    // the fraction, and small gains still add up.
    return FormatUtility::GetCommaFormatedPrice(engine::TruncateToInt(amount));
}

// The panel takes its starting place before it is shown, or it could appear for a moment where it
// stood last.
void StartSlide(presentation::Panel& panel, engine::Vec2 from) {
    panel.rootPanel->SetAnchoredPosition(from);
    panel.Show();
}

}  // namespace

void LevelUI::DescribeDisplay(engine::Fields& fields) {
    _icons.Describe(fields);
    fields("softCurrencyText", _softCurrencyText);
    fields("scoreText", _scoreText);
    fields("multiplierText", _multiplierText);
    fields("whiteFlash", _whiteFlash);
    fields("inactiveBars", _inactiveBars);
    fields("powerupBarPositions", _powerupBarPositions);
    fields("multiplierAnimationCurve", _multiplierAnimationCurve);
    fields("multiplierAnimationDuration", _multiplierAnimationDuration);
    fields("multiplierDefaultColor", _multiplierDefaultColor);
    fields("multiplierPowerColor", _multiplierPowerColor);
    fields("multiplierUpdateFanColor", _multiplierUpdateFanColor);
    fields("multiplierUpdateFanPowerColor", _multiplierUpdateFanPowerColor);
    fields("multiplierRotateAngle", _multiplierRotateAngle);
    fields("tempMultiplierScale", _tempMultiplierScale);
}

// Reads the runtime's total on each call, so no copy of the multiplier has to be kept up to date
// here. GameRuntime::Runtime must exist.
std::string LevelUI::MultiplierText() const {
    return "x " + engine::SignificantDigitsText(GameRuntime::Runtime->totalMultiplier(), 1);
}

// Changes the texts only. _scoreCount and _softCurrencyCount keep their values, and the next gain
// is added to those.
void LevelUI::ResetLabels() {
    _softCurrencyText->SetText("0");
    _scoreText->SetText("0");
    _multiplierText->SetText(MultiplierText());
}

void LevelUI::RefreshLabels() {
    _scoreText->SetText(CounterText(_scoreCount));
    _softCurrencyText->SetText(FormatUtility::GetCommaFormatedPrice(_softCurrencyCount));
    _multiplierText->SetText(MultiplierText());
}

void LevelUI::OnSoftCurrencyCollected(Currency& /*currency*/, int amount) {
    _softCurrencyCount += amount;
    _softCurrencyText->SetText(FormatUtility::GetCommaFormatedPrice(_softCurrencyCount));
}

void LevelUI::OnScoreIncreased(float amount) {
    _scoreCount += amount;
    _scoreText->SetText(CounterText(_scoreCount));
}

// The label is not changed at once: EnterMultiplierUpdate reads the total when the updater runs
// it. Several increases before that lead to a single animation showing the latest total.
void LevelUI::OnScoreMultiplierIncreased(float /*amount*/) {
    _updater -= {this, &LevelUI::EnterMultiplierUpdate};
    _updater += {this, &LevelUI::EnterMultiplierUpdate};
}

void LevelUI::OnPowerupCollected(PowerupType type) {
    if (type == PowerupType::NONE) return;
    if (type == PowerupType::FAME_BOOST) {
        // The colours come first, because the animation queued by the next call blends between the
        // two stored here.
        SetMultiplierRestColors(_multiplierPowerColor, _multiplierUpdateFanPowerColor);
        // The amount is not read, so 0 serves; the call is there to replay the animation in the
        // new colours.
        OnScoreMultiplierIncreased(0);
    }
    ActivatePowerupBar(type, GameRuntime::Runtime->GetPowerupDuration(type));
}

// Only the fame boost changes colours when it ends. The bars are put away by UpdatePowerupBars,
// whatever their type.
void LevelUI::OnPowerupExpired(PowerupType type) {
    if (type != PowerupType::FAME_BOOST) return;
    SetMultiplierRestColors(_multiplierDefaultColor, _multiplierUpdateFanColor);
    OnScoreMultiplierIncreased(0);
}

// Stores the two colours that MultiplierUpdate blends between. The score takes the resting colour
// too, but does not flash.
void LevelUI::SetMultiplierRestColors(engine::Color rest, engine::Color peak) {
    _multiplierStateColor = rest;
    _multiplierUpdateColor = peak;
    _multiplierText->SetColor(rest);
    _scoreText->SetColor(rest);
}

// Without this step the bars are no longer updated, but they stay in _activeBars, and
// OnPlayerRevive lets them go on from there.
void LevelUI::OnPlayerDeath(PlayerController& /*player*/) {
    _updater -= {this, &LevelUI::UpdatePowerupBars};
}

void LevelUI::OnPlayerRevive(PlayerController& /*player*/) {
    SetState(State::RUN);
    _whiteFlash.SetupFader(kReviveFlashSeconds, {engine::kWhite, engine::kWhite.WithAlpha(0)}, false);
    Activate(_whiteFlash);
    _updater -= {this, &LevelUI::UpdatePowerupBars};
    _updater += {this, &LevelUI::UpdatePowerupBars};
}

void LevelUI::ActivatePowerupBar(PowerupType type, float duration) {
    // Nor does one come back over the victory or the result.
    if (_state == State::END_IDLE || _state == State::RUN_OVER) return;
    // A type that already has a bar keeps it and its slot, and only its duration is set anew.
    // There is thus at most one bar for a type.
    const auto running = std::ranges::find(_activeBars, type, &PowerupBar::type);
    if (running != _activeBars.end()) return running->SetDuration(duration);
    // With every bar in use the power-up simply gets no bar.
    if (_inactiveBars.empty()) return;
    _activeBars.push_back(std::move(_inactiveBars.back()));
    _inactiveBars.pop_back();
    PowerupBar& bar = _activeBars.back();
    // The new bar is the last one, so its slot follows from the count. With three positions the
    // second bar gets slot 1, and a fourth would share slot 2 with the third. With no positions at
    // all, 0 - 1 wraps round to the largest size_t, the check below fails and the bar stays where
    // it is.
    const std::size_t slot = std::min(_activeBars.size(), _powerupBarPositions.size()) - 1;
    if (slot < _powerupBarPositions.size()) bar.rootPanel->SetAnchoredPosition(_powerupBarPositions[slot]);
    bar.SetType(type, _icons);
    bar.SetDuration(duration);
    bar.Show();
}

void LevelUI::UpdatePowerupBars() {
    // Runs backwards because erasing moves the later bars down. If B of A, B, C ends, C drops to
    // index 1, but it has had its update already and the loop goes on with A.
    for (auto i = std::ssize(_activeBars) - 1; i >= 0; --i) {
        if (!_activeBars[i].Update(uiShineRotationSpeed)) continue;
        _activeBars[i].Hide();
        // The bar has to be moved out before its place is erased, or it would be lost for reuse.
        _inactiveBars.push_back(std::move(_activeBars[i]));
        _activeBars.erase(_activeBars.begin() + i);
        UpdateBarPositions();
    }
}

// Closes the gap left by an ended bar. Bars beyond the number of positions are left where they
// are.
void LevelUI::UpdateBarPositions() {
    for (std::size_t i = 0; i < _activeBars.size() && i < _powerupBarPositions.size(); ++i)
        _activeBars[i].rootPanel->SetAnchoredPosition(_powerupBarPositions[i]);
}

void LevelUI::ReturnAllBars() {
    for (PowerupBar& bar : _activeBars) {
        bar.Hide();
        _inactiveBars.push_back(std::move(bar));
    }
    // Moving the bars out does not shorten the vector; the emptied entries must go as well.
    _activeBars.clear();
}

// Runs once for each queued change, as it takes itself out of the updater. If an animation is
// still running, the full timer makes it start over.
void LevelUI::EnterMultiplierUpdate() {
    _multiplierText->SetText(MultiplierText());
    _multiplierAnimationTimer = _multiplierAnimationDuration;
    _multiplierText->SetColor(_multiplierDefaultColor);
    // Flipping the sign makes successive animations tilt to opposite sides.
    _rotationDirection = -_rotationDirection;
    _updater -= {this, &LevelUI::EnterMultiplierUpdate};
    _updater -= {this, &LevelUI::MultiplierUpdate};
    _updater += {this, &LevelUI::MultiplierUpdate};
}

void LevelUI::MultiplierUpdate() {
    _multiplierAnimationTimer = std::max(0.f, _multiplierAnimationTimer - engine::Time::unscaledDeltaTime());
    // Progress from 0 to 1: with a duration of 0.4 s and 0.1 s left it is 0.75. A duration of zero
    // gives 1 at once, which avoids dividing by zero and ends the animation in this call.
    const float t = _multiplierAnimationDuration > 0 ? 1 - _multiplierAnimationTimer / _multiplierAnimationDuration : 1;
    const float a = _multiplierAnimationCurve.Evaluate(t);
    engine::Transform& label = _multiplierText->transform();
    label.SetLocalEulerAngles({0, 0, a * _rotationDirection * _multiplierRotateAngle});
    label.SetLocalScale(engine::Vec3(a + _tempMultiplierScale));
    // At t = 0.25 the label is halfway to the update colour (2t = 0.5), at 0.5 it has reached it,
    // and at 0.75 it is halfway back (2t - 1 = 0.5).
    _multiplierText->SetColor(t < kMultiplierFlashPeak
                                  ? engine::Lerp(_multiplierStateColor, _multiplierUpdateColor, 2 * t)
                                  : engine::Lerp(_multiplierUpdateColor, _multiplierStateColor, 2 * t - 1));
    if (_multiplierAnimationTimer <= 0) ExitMultiplierUpdate();
}

// Sets the resting pose outright, because the curve and the scale offset need not end at angle 0
// and scale 1.
void LevelUI::ExitMultiplierUpdate() {
    _updater -= {this, &LevelUI::MultiplierUpdate};
    engine::Transform& label = _multiplierText->transform();
    label.SetLocalEulerAngles({0, 0, 0});
    label.SetLocalScale(engine::Vec3(1));
    _multiplierText->SetColor(_multiplierStateColor);
}

// Each handler unsubscribes itself on its first event, so a panel slides in once for each time
// this is called.
void LevelUI::SubscribeTutorialSlideIns() {
    CoreEventManager& core = *CoreEventManager::Events;
    core.distanceRan -= {this, &LevelUI::OnTutorialDistanceRan};
    core.distanceRan += {this, &LevelUI::OnTutorialDistanceRan};
    core.softCurrencyCollected -= {this, &LevelUI::OnTutorialSoftCurrencyCollected};
    core.softCurrencyCollected += {this, &LevelUI::OnTutorialSoftCurrencyCollected};
}

void LevelUI::OnTutorialDistanceRan(float /*distance*/) {
    CoreEventManager::Events->distanceRan -= {this, &LevelUI::OnTutorialDistanceRan};
    StartSlide(_scorePanel, kScorePanelFrom);
    _updater -= {this, &LevelUI::ScorePanelTween};
    _updater += {this, &LevelUI::ScorePanelTween};
}

void LevelUI::OnTutorialSoftCurrencyCollected(Currency& /*currency*/, int /*amount*/) {
    CoreEventManager::Events->softCurrencyCollected -= {this, &LevelUI::OnTutorialSoftCurrencyCollected};
    StartSlide(_currencyPanel, kCurrencyPanelFrom);
    _updater -= {this, &LevelUI::CurrencyPanelTween};
    _updater += {this, &LevelUI::CurrencyPanelTween};
}

void LevelUI::ScorePanelTween() {
    if (SlideTowards(*_scorePanel.rootPanel, kScorePanelTo)) _updater -= {this, &LevelUI::ScorePanelTween};
}

void LevelUI::CurrencyPanelTween() {
    if (SlideTowards(*_currencyPanel.rootPanel, kCurrencyPanelTo)) _updater -= {this, &LevelUI::CurrencyPanelTween};
}

void LevelUI::Flash(float duration, std::vector<engine::Color> colors) {
    _whiteFlash.SetupFader(duration, std::move(colors), false);
    Activate(_whiteFlash);
}

}  // namespace glitzway::screens

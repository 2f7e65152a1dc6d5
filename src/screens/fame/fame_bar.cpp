/*
 * Shows a fame level as a title, a number and a fill width, and animates changes to them with
 * coroutines. LevelUp runs one leading routine that starts shorter fill, glow and slap routines
 * and waits out their lengths by time, without asking whether they have finished. Each of these
 * kinds has its own handle, and starting a new one destroys the old first, so two of a kind never
 * run together. While a level-up screen is due, _comingScreen holds its contents, which lets
 * FinishLevelUp jump straight to the end.
 */
#include "screens/fame/fame_bar.h"

#include "data/models/sync_signals.h"
#include "engine/input/input.h"
#include "runner/progress/player_state_model.h"
#include "screens/config/title_config_model.h"
#include "screens/fame/fame_level_up_screen.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

using util::RoutineManager;

constexpr float kGlowAlpha = 0.5f;
constexpr float kGlowPeakAlpha = 0.8f;
/// The number's slap starts so much bigger and turned, and shrinks back: no more than its badge holds, so that the
/// badge still shows round it and the number crosses neither the title beside it nor what lies below the bar.
constexpr float kSlapTilt = 12;
constexpr float kSlapGrowth = 1.6f;
constexpr float kSlapSeconds = 0.4f;
constexpr float kIdleFirstWait = 0.5f;
constexpr float kIdleGlowDelay = 0.4f;
constexpr float kGlowSeconds = 0.3f;
/// A fill's glow sweeps over its last part.
constexpr float kGlowStartsAtShare = 0.7f;
constexpr float kIdleMinPause = 3, kIdleMaxPause = 10;
// kAfterLastFill counts from the start of the last fill, so the level-up screen opens 0.6 s into a
// fill of 0.7 s.
constexpr float kLapSeconds = 0.5f, kLastFillSeconds = 0.7f, kAfterLastFill = 0.6f;

// A duration of 0 counts as already complete, so a routine given one shows its curve's end for a
// frame and divides by nothing.
float Share(float counter, float duration) {
    return duration > 0 ? counter / duration : 1;
}

}  // namespace

void FameBar::Describe(engine::Fields& fields) {
    fields("fameRankName", _fameRankName);
    fields("fameLevelNum", _fameLevelNum);
    fields("fillBar", _fillBar);
    fields("defaultBarSize", _defaultBarSize);
    fields("fillEaseType", _fillEaseType);
    fields("glowRoot", _glowRoot);
    fields("glowImage", _glowImage);
    fields("colorEaseType", _colorEaseType);
    fields("levelNumEaseType", _levelNumEaseType);
}

void FameBar::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_playerStateModel, _titleConfigModel, _syncStatesSignal);
}

void FameBar::AddListeners() {
    _syncStatesSignal->AddListener({this, &FameBar::OnStatesSynced});
}

void FameBar::RemoveListeners() {
    _syncStatesSignal->RemoveListener({this, &FameBar::OnStatesSynced});
}

// The player's model heard the same signal first, since it listened from the start.
void FameBar::OnStatesSynced(const std::vector<std::string>& states) {
    // The handle stays set after a level-up has run out, hence the check of finished. A sync that
    // arrives during one is dropped here, not kept for later.
    const bool levelUpPlaying = _levelUpTween && !_levelUpTween->finished;
    if (!levelUpPlaying && std::ranges::count(states, runner::PlayerStateData::GetStateName()) > 0)
        UpdateToCurrentLevel();
}

void FameBar::Awake() {
    GameView::Awake();
    _glowRestWidth = engine::RectTransform::Of(_glowImage->gameObject()).size().x;
    _levelNumRestScale = _fameLevelNum->transform().localScale();
    _glowRoot->gameObject().SetActive(false);
}

void FameBar::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) LevelNumberSlap();
}

void FameBar::UpdateToCurrentLevel() {
    ShowLevel(_playerStateModel->fameLevel(), _playerStateModel->GetNormalizedFamePoints());
}

void FameBar::UpdateToPrevLevel() {
    ShowLevel(_playerStateModel->prevFameLevel(), _playerStateModel->GetNormalizedPrevFamePoints());
}

void FameBar::Idle() {
    RoutineManager::Core().startRoutine(*this, IdleRoutine());
}

void FameBar::LevelUp(int levelsGained, float startValue, float endValue, int prevLevel, int newLevel,
                      std::string title, std::string flavor, std::vector<data::ItemConfigData> rewards) {
    RoutineManager::destroyRoutine(_levelUpTween);
    _comingScreen.reset();
    // Filled with copies, because the originals are moved into the routine below. With no level
    // gained it stays empty, and FinishLevelUp then answers false.
    if (levelsGained >= 1)
        _comingScreen = ComingScreen{.newLevel = newLevel,
                                     .levelsGained = levelsGained,
                                     .endValue = endValue,
                                     .title = title,
                                     .flavor = flavor,
                                     .rewards = rewards};
    // The routine takes its first step with the scheduler's next one; the frame before it shows where it starts
    // from already, and not the level that the gift has just acknowledged.
    ShowLevelName(prevLevel);
    SetBarValueTo(startValue);
    _levelUpTween = RoutineManager::Core().startRoutine(
        *this, LevelUpRoutine(levelsGained, startValue, endValue, prevLevel, newLevel, std::move(title),
                              std::move(flavor), std::move(rewards)));
}

void FameBar::SetBarValueTo(float amount) {
    SetBarWidth(amount * kFullWidth);
}

// The old fill has to go first, or both would set the width in each frame. The glow waits for 70%
// of the duration but has a fixed length: for a fill of 0.7 s it starts at 0.49 s and ends near
// 0.79 s.
void FameBar::FillBarAnimated(float amount, float duration, bool showGlow) {
    RoutineManager::destroyRoutine(_fillTween);
    StopGlow();
    _fillTween = RoutineManager::Core().startRoutine(*this, FillBarRoutine(amount, duration));
    if (showGlow)
        _glowTween =
            RoutineManager::Core().startRoutine(*this, GlowRoutine(duration * kGlowStartsAtShare, kGlowSeconds));
}

void FameBar::FillBarFromScratchAnimated(float amount, float duration, bool showGlow) {
    RoutineManager::destroyRoutine(_fillTween);
    StopGlow();
    // FillBarRoutine measures its starting width in its first step, so the bar must be empty
    // before it is started. The earlier fill is already destroyed and cannot write over the 0.
    SetBarWidth(0);
    FillBarAnimated(amount, duration, showGlow);
}

// The fill, glow and slap are routines of their own and would play on if only the leading one were
// destroyed. The number's turn and scale are put back, while the fill's width is left as it
// stands.
void FameBar::StopLevelUp() {
    RoutineManager::destroyRoutine(_levelUpTween);
    _levelUpTween.reset();
    _comingScreen.reset();
    RoutineManager::destroyRoutine(_fillTween);
    _fillTween.reset();
    RoutineManager::destroyRoutine(_levelNumTween);
    _levelNumTween.reset();
    ResetLevelNumber();
    StopGlow();
}

bool FameBar::FinishLevelUp() {
    if (!_comingScreen) return false;
    // Taken out before StopLevelUp, which clears _comingScreen. The exchange also leaves it empty,
    // so a second call finds nothing and opens no second screen.
    ComingScreen screen = *std::exchange(_comingScreen, {});
    StopLevelUp();
    ShowLevelName(screen.newLevel);
    SetBarValueTo(screen.endValue);
    OpenLevelUpScreen(screen.newLevel, std::move(screen.title), std::move(screen.flavor), std::move(screen.rewards),
                      screen.levelsGained);
    return true;
}

void FameBar::LevelNumberSlap() {
    RoutineManager::destroyRoutine(_levelNumTween);
    ResetLevelNumber();
    _levelNumTween = RoutineManager::Core().startRoutine(*this, LevelNumberSlapRoutine());
}

void FameBar::ShowLevel(int level, float fill) {
    _defaultBarSize = _fillBar->size();
    SetBarValueTo(fill);
    ShowLevelName(level);
}

void FameBar::ShowLevelName(int level) {
    _fameRankName->SetText(_titleConfigModel->GetTitle(level));
    _fameLevelNum->SetText(std::to_string(level));
}

void FameBar::SetBarWidth(float width) {
    _fillBar->SetSize({width, _defaultBarSize.y});
}

void FameBar::StopGlow() {
    RoutineManager::destroyRoutine(_glowTween);
    _glowTween.reset();
    // GlowRoutine hides the glow and restores its width only when it runs to its end, so a sweep
    // cut short needs both done here.
    _glowRoot->gameObject().SetActive(false);
    engine::RectTransform& glow = engine::RectTransform::Of(_glowImage->gameObject());
    glow.SetSize({_glowRestWidth, glow.size().y});
}

void FameBar::OpenLevelUpScreen(int newLevel, std::string title, std::string flavor,
                                std::vector<data::ItemConfigData> rewards, int levelsGained) {
    FameLevelUpScreen::Create()->Show(newLevel, std::move(title), std::move(flavor), std::move(rewards), levelsGained);
}

void FameBar::ResetLevelNumber() {
    _fameLevelNum->transform().SetLocalEulerAngles({0, 0, 0});
    _fameLevelNum->transform().SetLocalScale(_levelNumRestScale);
}

engine::Coroutine FameBar::FillBarRoutine(float amount, float duration) {
    const engine::Vec2 start = _fillBar->size();
    // Measured from the width on screen, so a fill can take over from a half-finished one: from
    // 187 to an amount of 0.6, the distance is 561 - 187 = 374.
    const float distance = amount * kFullWidth - start.x;
    for (float counter = 0; counter <= duration; counter += engine::Time::deltaTime()) {
        _fillBar->SetSize({start.x + distance * _fillEaseType.Evaluate(Share(counter, duration)), start.y});
        co_yield engine::NextFrame{};
    }
}

engine::Coroutine FameBar::GlowRoutine(float delay, float duration) {
    co_yield engine::Seconds{delay};
    _glowRoot->gameObject().SetActive(true);
    engine::RectTransform& glow = engine::RectTransform::Of(_glowImage->gameObject());
    _glowImage->SetColor(engine::kWhite.WithAlpha(kGlowAlpha));
    for (float counter = 0; counter <= duration; counter += engine::Time::deltaTime()) {
        // The root turns from 90 through 0 to -90 degrees as t goes from 0 to 1. The curve's value
        // drives both strength and width: at 1 the glow has an alpha of 0.8 and twice its resting
        // width.
        const float t = Share(counter, duration);
        const float a = _colorEaseType.Evaluate(t);
        _glowImage->SetColor(_glowImage->color().WithAlpha(a * kGlowPeakAlpha));
        _glowRoot->transform().SetLocalEulerAngles({0, 0, 90 - 180 * t});
        glow.SetSize({_glowRestWidth * (1 + a), glow.size().y});
        co_yield engine::NextFrame{};
    }
    _glowRoot->gameObject().SetActive(false);
    glow.SetSize({_glowRestWidth, glow.size().y});
}

engine::Coroutine FameBar::LevelUpRoutine(int levelsGained, float startValue, float endValue, int prevLevel,
                                          int newLevel, std::string title, std::string flavor,
                                          std::vector<data::ItemConfigData> rewards) {
    _fameLevelNum->SetText(std::to_string(prevLevel));
    SetBarValueTo(startValue);
    // From level 4 with two levels gained, the bar fills and shows 5, fills again from empty and
    // shows 6, then fills towards endValue; the screen opens after 0.5 + 0.5 + 0.6 = 1.6 s. The
    // numbers are counted up from prevLevel, so they agree with the screen only when newLevel is
    // prevLevel + levelsGained.
    int level = prevLevel + 1;
    if (levelsGained >= 1) {
        FillBarAnimated(1, kLapSeconds, false);
        co_yield engine::Seconds{kLapSeconds};
        ShowLevelName(level);
        LevelNumberSlap();
        for (int lap = 1; lap < levelsGained; ++lap) {
            FillBarFromScratchAnimated(1, kLapSeconds, false);
            co_yield engine::Seconds{kLapSeconds};
            ShowLevelName(++level);
            LevelNumberSlap();
        }
        // The last fill belongs to the new level and has to start from empty. Without a gain this
        // is skipped, and the fill goes on from startValue.
        SetBarValueTo(0);
    }
    FillBarAnimated(endValue, kLastFillSeconds, true);
    co_yield engine::Seconds{kAfterLastFill};
    // Cleared before the screen opens, so that a later FinishLevelUp cannot open it again.
    _comingScreen.reset();
    if (levelsGained >= 1)
        OpenLevelUpScreen(newLevel, std::move(title), std::move(flavor), std::move(rewards), levelsGained);
}

engine::Coroutine FameBar::LevelNumberSlapRoutine() {
    engine::Transform& number = _fameLevelNum->transform();
    const engine::Vec3 rest = _levelNumRestScale;
    number.SetLocalEulerAngles({0, 0, kSlapTilt});
    number.SetLocalScale(rest * kSlapGrowth);
    for (float counter = 0; counter <= kSlapSeconds; counter += engine::Time::deltaTime()) {
        const float t = _levelNumEaseType.Evaluate(counter / kSlapSeconds);
        number.SetLocalEulerAngles({0, 0, kSlapTilt * (1 - t)});
        number.SetLocalScale(rest * kSlapGrowth + (rest - rest * kSlapGrowth) * t);
        co_yield engine::NextFrame{};
    }
    // The loop's last frame seldom falls exactly on the end of the curve, so the resting pose is
    // set outright.
    ResetLevelNumber();
    co_yield engine::NextFrame{};
}

engine::Coroutine FameBar::IdleRoutine() {
    co_yield engine::Seconds{kIdleFirstWait};
    while (true) {
        StopGlow();
        _glowTween = RoutineManager::Core().startRoutine(*this, GlowRoutine(kIdleGlowDelay, kGlowSeconds));
        co_yield engine::Seconds{_random.Range(kIdleMinPause, kIdleMaxPause)};
    }
}

}  // namespace glitzway::screens

/*
 * Runs one tip line from game events: a handler turns an event into a key or a text, TryStack
 * looks a key up and checks it against the player's record, and the text either starts sliding or
 * waits in a queue. The enabled flag doubles as the showing state, so EnterShowState and
 * ExitShowState switch it together with the step that Update calls. ExitShowState starts the next
 * waiting text, so the queue drains itself. _tipStack and _tipStackKeys run in parallel and must
 * change together; the keys let ClearStack take back tips that were recorded but never told.
 */
#include "screens/tips/level_tips_view.h"

#include "engine/base/text.h"
#include "engine/types/enum_names.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/objective/objective.h"
#include "runner/powerups/powerup_type.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/pickup.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/tips/tip_powerups.h"

namespace glitzway::screens {
namespace {

using runner::CoreEventManager;
using runner::GameEventManager;

// The slide heads for kBannerShown; the text's place follows from the difference of the two, 200
// to the left of the banner.
constexpr engine::Vec2 kTextShown{-100, 0};
constexpr engine::Vec2 kBannerShown{100, 0};

// Alternates by the clock: at 12.7 seconds the whole second is 12, which is even, so this is
// false.
bool WholeSecondIsOdd() {
    return static_cast<long long>(engine::Time::time()) % 2 != 0;
}

}  // namespace

void LevelTipsView::Describe(engine::Fields& fields) {
    fields("tipText", _tipText);
    fields("tipBanner", _tipBanner);
    fields("wrapper", _wrapper);
    fields("wrapperRotation", _wrapperRotation);
    fields("tipDuration", _tipDuration);
    fields("showCurve", _showCurve);
    fields("tipTextStartPostion", _tipTextStartPostion);
    fields("stack", _stack);
}

void LevelTipsView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_fanBonus, _playerState);
}

void LevelTipsView::Start() {
    GameView::Start();
    // isShowing reads the enabled flag, so a view left enabled here would make the first tip wait
    // in the queue.
    SetEnabled(false);
    if (runner::GameRuntime::Runtime->GetLevelNumber() > kLastQuietLevel) Subscribe();
    // Above the quiet levels Subscribe has just added this handler. Removing it first keeps a sent
    // text from being handled twice.
    GameEventManager::Events->showTip -= {this, &LevelTipsView::OnShowTip};
    GameEventManager::Events->showTip += {this, &LevelTipsView::OnShowTip};
    PlaceHidden();
}

// Unsubscribing first makes a repeated call harmless: each handler is still attached once.
void LevelTipsView::Subscribe() {
    Unsubscribe();
    GameEventManager& game = *GameEventManager::Events;
    CoreEventManager& core = *CoreEventManager::Events;
    game.levelTipTriggered += {this, &LevelTipsView::OnLevelTipTriggered};
    game.showTip += {this, &LevelTipsView::OnShowTip};
    game.requestTip += {this, &LevelTipsView::TryShowTip};
    core.hardCurrencyCollected += {this, &LevelTipsView::OnHardCurrencyCollected};
    core.powerupExpired += {this, &LevelTipsView::OnPowerupExpired};
    core.powerupCollected += {this, &LevelTipsView::OnPowerupCollected};
    core.scoreMultiplierIncreased += {this, &LevelTipsView::OnScoreMultiplierIncreased};
    game.boxCollected += {this, &LevelTipsView::OnBoxCollected};
    game.objectiveStarReached += {this, &LevelTipsView::OnStarReached};
    core.chaseStart += {this, &LevelTipsView::OnChaseStart};
    core.levelRestart += {this, &LevelTipsView::OnLevelRestart};
    game.runEnd += {this, &LevelTipsView::OnRunEnd};
    _isSubscribed = true;
}

// This also removes the showTip handler that Start attaches on every level, so sent texts stop as
// well until Subscribe is called.
void LevelTipsView::Unsubscribe() {
    GameEventManager& game = *GameEventManager::Events;
    CoreEventManager& core = *CoreEventManager::Events;
    game.levelTipTriggered -= {this, &LevelTipsView::OnLevelTipTriggered};
    game.showTip -= {this, &LevelTipsView::OnShowTip};
    game.requestTip -= {this, &LevelTipsView::TryShowTip};
    core.hardCurrencyCollected -= {this, &LevelTipsView::OnHardCurrencyCollected};
    core.powerupExpired -= {this, &LevelTipsView::OnPowerupExpired};
    core.powerupCollected -= {this, &LevelTipsView::OnPowerupCollected};
    core.scoreMultiplierIncreased -= {this, &LevelTipsView::OnScoreMultiplierIncreased};
    game.boxCollected -= {this, &LevelTipsView::OnBoxCollected};
    game.objectiveStarReached -= {this, &LevelTipsView::OnStarReached};
    core.chaseStart -= {this, &LevelTipsView::OnChaseStart};
    core.levelRestart -= {this, &LevelTipsView::OnLevelRestart};
    game.runEnd -= {this, &LevelTipsView::OnRunEnd};
    _isSubscribed = false;
}

void LevelTipsView::TryShowTip(std::string key) {
    if (_victory) return;
    // With stacking off, a key that comes while a tip is showing is dropped unrecorded, so a later
    // event can still tell it.
    if (_stack || !isShowing()) TryStack(key);
}

void LevelTipsView::OnLevelTipTriggered(int index) {
    if (_victory) return;
    const std::vector<std::string>& tips = runner::GameRuntime::Runtime->currentLevelConfig().tips;
    // The tip on screen is replaced and does not come back, while the queue is left as it was and
    // goes on afterwards. An index outside the level's list is ignored.
    if (index >= 0 && index < std::ssize(tips) && Tells(tips[index])) EnterShowState(tips[index]);
}

void LevelTipsView::OnShowTip(std::string message) {
    const std::string text(engine::Trim(message));
    if (text.empty() || _victory || !Tells(text)) return;
    if (!isShowing()) return EnterShowState(text);
    _tipStack.push_back(text);
    // Sent texts have no key of their own; the placeholder keeps both queues the same length.
    _tipStackKeys.emplace_back(kSentTipKey);
}

void LevelTipsView::OnHardCurrencyCollected(runner::Currency&, int) {
    TryShowTip(WholeSecondIsOdd() ? "HARD2" : "HARD1");
}

void LevelTipsView::OnPowerupExpired(runner::PowerupType) {
    TryShowNumberedTip("POWERUP", 3);
}

void LevelTipsView::OnPowerupCollected(runner::PowerupType type) {
    TryShowTip(std::string(engine::EnumName(type)));
}

void LevelTipsView::OnScoreMultiplierIncreased(float) {
    TryShowNumberedTip("FAME", 6);
}

void LevelTipsView::OnBoxCollected(runner::Box&) {
    TryShowTip("COMMON");
}

void LevelTipsView::OnStarReached(int star) {
    if (star == 1 || star == 2) TryShowNumberedTip("OBJECTIVE", 4);
    if (star != runner::Objective::kAllStars) return;
    // The victory starts with the last star and has the screen to itself: the tip goes at once, and those waiting
    // are left for a later run, as at the run's end.
    _victory = true;
    ClearStack();
    ExitShowState();
}

void LevelTipsView::OnChaseStart() {
    TryShowNumberedTip("CHASER", 5);
}

void LevelTipsView::OnRunEnd(runner::RunResult) {
    // Only the waiting tips go; the one on screen finishes its slide and then finds the queue
    // empty.
    ClearStack();
}

bool LevelTipsView::Tells(std::string_view text) {
    // A text that names no power-up passes, since all_of is true for an empty range.
    return std::ranges::all_of(PowerupsNamedIn(text), [](runner::PowerupType type) {
        return runner::GameRuntime::Runtime->OffersPowerup(type);
    });
}

void LevelTipsView::TryShowNumberedTip(std::string_view key, int count) {
    // The upper bound is exclusive, hence the added one: a count of 3 gives the key with 1, 2 or
    // 3. If the number drawn was told before, nothing is shown and no other is drawn.
    TryShowTip(fmt::format("{}{}", key, _random.Range(1, count + 1)));
}

void LevelTipsView::TryStack(const std::string& key) {
    std::vector<std::string>& shown = _playerState->displayedTips();
    if (std::ranges::count(shown, key) > 0) return;
    const auto tip = _fanBonus->globalTips().find(key);
    // Left unrecorded, so that it is told once the player has that power-up.
    if (tip == _fanBonus->globalTips().end() || !Tells(tip->second)) return;
    if (isShowing()) {
        _tipStack.push_back(tip->second);
        _tipStackKeys.push_back(key);
    } else {
        EnterShowState(tip->second);
    }
    // Recorded even when the tip only waits, so that a second event with the same key cannot queue
    // it twice. ClearStack undoes this for tips that never got their turn.
    shown.push_back(key);
}

void LevelTipsView::EnterShowState(const std::string& text) {
    _tipText->SetText(text);
    PlaceHidden();
    // A full restart of the slide, also when another tip was under way.
    _tipTimer = _tipDuration;
    SetEnabled(true);
    _updater.Set({this, &LevelTipsView::Show});
    const float tilt = static_cast<float>(_wrapperRotation);
    _wrapper->SetLocalEulerAngles({0, 0, WholeSecondIsOdd() ? -tilt : tilt});
}

void LevelTipsView::Show() {
    // Unscaled time keeps the tip moving at its own pace when the game's time is slowed or
    // stopped.
    _tipTimer = std::max(0.f, _tipTimer - engine::Time::unscaledDeltaTime());
    // The curve is read from 0 to 1 over the tip's life: with 3 seconds in all and 2.25 left, at
    // 0.25. A duration of zero reads its end at once instead of dividing by zero.
    const float a = _showCurve.Evaluate(_tipDuration > 0 ? 1 - _tipTimer / _tipDuration : 1);
    Place(engine::Lerp(-_tipTextStartPostion, kBannerShown, a));
    if (_tipTimer <= 0) ExitShowState();
}

void LevelTipsView::ExitShowState() {
    PlaceHidden();
    _updater.Clear();
    SetEnabled(false);
    if (_tipStack.empty()) return;
    // Copied before the erase, because EnterShowState takes a reference and the queue's front is
    // about to go.
    const std::string next = _tipStack.front();
    _tipStack.erase(_tipStack.begin());
    _tipStackKeys.erase(_tipStackKeys.begin());
    EnterShowState(next);
}

void LevelTipsView::PlaceHidden() {
    Place(-_tipTextStartPostion);
}

// The words ride on their banner, so that they never float on the street beside it as it slides in or out.
void LevelTipsView::Place(engine::Vec2 banner) {
    _tipBanner->SetAnchoredPosition(banner);
    // With the banner at 100 the text is at -100; hidden at -1536, it waits at -1736.
    engine::RectTransform::Of(_tipText->gameObject()).SetAnchoredPosition(banner + kTextShown - kBannerShown);
}

void LevelTipsView::ClearStack() {
    std::vector<std::string>& shown = _playerState->displayedTips();
    // Forgetting the keys lets these tips be told in a later run.
    for (const std::string& key : _tipStackKeys) std::erase(shown, key);
    _tipStack.clear();
    _tipStackKeys.clear();
}

}  // namespace glitzway::screens

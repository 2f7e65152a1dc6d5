/*
 * Shows an objective's progress as a row of stars, announces the objective on a banner and each
 * earned star with a label, and replays the stars on the result. Initialize resets the display and
 * subscribes to the events that drive it. Work over time runs as steps in updater, on unscaled
 * time: up to level 3 the banner slows the run to a stop and waits for OnButtonGotIt, on later
 * levels it goes by itself. One and the same bar is hung under different anchors for the run and
 * the result.
 */
#include "screens/hud/objective_progress_bar.h"

#include "engine/audio/audio_manager.h"
#include "engine/base/time.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/objective_star.h"
#include "screens/shop/format_utility.h"
#include "screens/sounds.h"

namespace glitzway::screens {

using namespace runner;
using Type = ObjectiveDescription::Type;

namespace {

constexpr float kBannerSeconds = 4.5f;
/// On later levels the banner goes by itself after this long.
constexpr float kTimedBannerSeconds = 3;
/// Up to this level the banner stops the run until it is acknowledged.
constexpr int kLastStoppingLevel = 3;
// From full speed the run comes to a stop in two seconds of real time.
constexpr float kSlowDownPerSecond = 0.5f;
// On the result the stars fill six times as fast as in the run.
constexpr float kFillSpeed = 50, kReplaySpeed = 300;
constexpr float kLabelSeconds = 3, kLabelGrowth = 5, kLabelStartScale = 0.1f;
constexpr engine::Vec2 kProgressAtRunEnd{0, -150}, kProgressInRun{0, -100};
/// A star earned in the run pops at once; on the result they pop one after another, after a short breath.
constexpr float kStarPopSeconds = 0.3f, kReplayPopSeconds = 0.4f;
constexpr float kReplayFirstDelay = 0.2f, kReplayStarGap = 0.4f;
/// How fast a star's glow turns, in degrees a frame.
constexpr float kStarGlowTurn = 9;

}  // namespace

void ObjectiveIcons::Describe(engine::Fields& fields) {
    fields("collect", collect);
    fields("jump", jump);
    fields("run", run);
    fields("slide", slide);
    fields("multiplier", multiplier);
    fields("paparazzi", paparazzi);
    power.Describe(fields);
    powerupCoin.Describe(fields);
    fields("duration", duration);
    fields("powerAll", powerAll);
}

// Returns the icon for an objective, or nullptr for a type that has none. For two of the types the
// icon also depends on the power-up.
std::shared_ptr<engine::Sprite> ObjectiveIcons::For(const ObjectiveDescription& objective) const {
    switch (objective.type) {
        case Type::RUN: return run;
        case Type::COLLECT_COINS: return collect;
        case Type::USE_POWERUP: return power.For(objective.powerupType);
        case Type::JUMP_OVER_OBSTACLE: return jump;
        case Type::SLIDE_UNDER_OBSTACLE: return slide;
        case Type::COLLECT_COINS_USING_POWERUP: return powerupCoin.For(objective.powerupType);
        case Type::GET_SCORE_MULTIPLIER: return multiplier;
        case Type::DURATION: return duration;
        case Type::CHASED: return paparazzi;
        case Type::USE_ANY_POWERUP: return powerAll;
        // Naming the types without an icon, instead of using a default, lets a compiler warn when
        // a new type is not handled here.
        case Type::NONE:
        case Type::COLLECT_BOX:
        case Type::COLLECT_RAZEZ: break;
    }
    return nullptr;
}

void ObjectiveProgressBar::Describe(engine::Fields& fields) {
    fields("icons", _icons);
    fields("milestones", _milestones);
    fields("description", _description);
    fields("progress", _progress);
    fields("objectiveIcon", _objectiveIcon);
    fields("bannerObjectiveIcon", _bannerObjectiveIcon);
    fields("banner", _banner);
    fields("starReached", _starReached);
    fields("runEndPosition", _runEndPosition);
    fields("revivePosition", _revivePosition);
    fields("hudPosition", _hudPosition);
    fields("selfUiRect", _selfUiRect);
    fields("win", _win);
    fields("lose", _lose);
    fields("gotItButton", _gotItButton);
    fields("panelProgress", _panelProgress);
    fields("noBanner", _noBanner);
    fields.Handler("OnButtonGotIt", this, &ObjectiveProgressBar::OnButtonGotIt);
}

void ObjectiveProgressBar::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_dnaEvents);
}

void ObjectiveProgressBar::Initialize() {
    _currentStar = 0;
    // -1 stands for no star yet, and Reanimate's loop then does not run at all.
    _lastStarReached = -1;
    updater.Set({this, &ObjectiveProgressBar::Idle});
    for (const auto& star : _milestones) star->Deactivate();
    _banner->SetActive(false);
    // Removing the handlers first keeps a repeated Initialize from having each event handled
    // twice.
    Unsubscribe();
    Subscribe();
}

// Must list the same handlers as Unsubscribe: one missing there would stay subscribed and be added
// again on the next Initialize.
void ObjectiveProgressBar::Subscribe() {
    GameEventManager& game = *GameEventManager::Events;
    CoreEventManager& core = *CoreEventManager::Events;
    game.objectiveStarReached += {this, &ObjectiveProgressBar::OnStarReached};
    game.objectiveProgressed += {this, &ObjectiveProgressBar::OnObjectiveProgressed};
    core.runStart += {this, &ObjectiveProgressBar::OnRunStart};
    game.runEnd += {this, &ObjectiveProgressBar::OnRunEnd};
    game.playerRevive += {this, &ObjectiveProgressBar::OnPlayerRevive};
    core.levelRestart += {this, &ObjectiveProgressBar::OnLevelReset};
    core.runPause += {this, &ObjectiveProgressBar::OnPause};
    core.runResume += {this, &ObjectiveProgressBar::OnResume};
}

void ObjectiveProgressBar::Unsubscribe() {
    GameEventManager& game = *GameEventManager::Events;
    CoreEventManager& core = *CoreEventManager::Events;
    game.objectiveStarReached -= {this, &ObjectiveProgressBar::OnStarReached};
    game.objectiveProgressed -= {this, &ObjectiveProgressBar::OnObjectiveProgressed};
    core.runStart -= {this, &ObjectiveProgressBar::OnRunStart};
    game.runEnd -= {this, &ObjectiveProgressBar::OnRunEnd};
    game.playerRevive -= {this, &ObjectiveProgressBar::OnPlayerRevive};
    core.levelRestart -= {this, &ObjectiveProgressBar::OnLevelReset};
    core.runPause -= {this, &ObjectiveProgressBar::OnPause};
    core.runResume -= {this, &ObjectiveProgressBar::OnResume};
}

// Milestones count from 1 and the stars from 0, so milestone 1 fills _milestones[0]. A milestone
// out of range changes only the text.
void ObjectiveProgressBar::OnObjectiveProgressed(int milestone, float progress, const std::string& message) {
    if (milestone >= 1 && milestone <= std::ssize(_milestones))
        _milestones[milestone - 1]->SetTarget(progress, kFillSpeed);
    _progress->SetText(message);
}

// The milestone is the number of stars reached. With three stars, 0 begins the objective, 1 fills
// the first star and empties the second for the next stretch, and 3 fills the last with nothing
// left to start. Whichever it is, the bar goes back to its place in the HUD.
void ObjectiveProgressBar::OnStarReached(int milestone) {
    const int stars = std::ssize(_milestones);
    if (milestone == 0) {
        if (!_noBanner) EnterBannerUpdate(GetObjectiveDescription(), kBannerSeconds);
        _lastStarReached = -1;
        _currentStar = 0;
        _milestones[0]->SetTarget(0, kFillSpeed);
        // A restarted run shows its own start at once, not the last attempt's progress until its first step.
        _progress->SetText("0 / " + FormatUtility::GetCommaFormatedPrice(
                                        GameRuntime::Runtime->currentObjective().description().oneStarAmount));
    } else if (milestone < stars) {
        // For milestone 1 this gives 0, the index of the star just earned, while _currentStar
        // becomes 1, the one now being filled.
        _lastStarReached = milestone - 1;
        _currentStar = milestone;
        _milestones[milestone]->SetTarget(0, kFillSpeed);
        _milestones[milestone - 1]->SetTarget(1, kFillSpeed);
        ShowLabel();
    } else if (milestone == stars) {
        _lastStarReached = stars - 1;
        _milestones[stars - 1]->SetTarget(1, kFillSpeed);
        ShowLabel();
    }
    MoveTo(_hudPosition);
    _progress->gameObject().SetActive(true);
    // Milestone 0 has earned no star, so there is nothing to pop.
    if (milestone >= 1 && milestone <= stars)
        _milestones[milestone - 1]->Animate(0, kStarPopSeconds, kStarGlowTurn, "");
}

// Hangs the bar under the anchor and clears its offset, so it sits wherever the anchor has been
// placed.
void ObjectiveProgressBar::MoveTo(const engine::Ref<engine::RectTransform>& anchor) {
    _selfUiRect->transform().SetParent(&anchor->transform(), engine::Keep::LocalPose);
    _selfUiRect->SetAnchoredPosition({0, 0});
}

std::string ObjectiveProgressBar::GetObjectiveDescription() {
    const GameRuntime& run = *GameRuntime::Runtime;
    const ObjectiveDescription& objective = run.currentObjective().description();
    // Stays 0 when the level has no saved progress, and the first star's amount is then asked for.
    int best = 0;
    for (const data::GameElementData& entry : run.currentLevelState().progress) {
        if (entry.key == "OBJECTIVE_PROGRESS") best = entry.value;
    }
    // Picks the next amount to reach. With stars at 100, 200 and 300, a best of 50 asks for 100,
    // 100 or 150 asks for 200, and 200 or more asks for 300, even when 300 has been reached
    // already.
    const int next = best >= objective.twoStarAmount  ? objective.threeStarAmount
                     : best < objective.oneStarAmount ? objective.oneStarAmount
                                                      : objective.twoStarAmount;
    return objective.Sentence(next);
}

void ObjectiveProgressBar::EnterBannerUpdate(const std::string& message, float duration) {
    const GameRuntime& run = *GameRuntime::Runtime;
    // The tutorial gets no banner, so neither of the two steps is started.
    if (run.IsTutorial()) return;
    _description->SetText(message);
    _bannerTimer = duration;
    _banner->SetActive(true);
    // Kept for OnButtonGotIt, so that the start and the completion of the step are reported under
    // the same name, such as ObjectiveLevel2.
    _level = run.GetLevelNumber();
    if (_level > kLastStoppingLevel) {
        _bannerTimer = kTimedBannerSeconds;
        updater -= {this, &ObjectiveProgressBar::BannerUpdate};
        updater += {this, &ObjectiveProgressBar::BannerUpdate};
    } else {
        _dnaEvents->TutorialStepStartEvent(fmt::format("ObjectiveLevel{}", _level));
        updater -= {this, &ObjectiveProgressBar::SlowDown};
        updater += {this, &ObjectiveProgressBar::SlowDown};
    }
}

void ObjectiveProgressBar::BannerUpdate() {
    if ((_bannerTimer -= engine::Time::unscaledDeltaTime()) > 0) return;
    // Over a pause, a count-down or a lock, going back into the run would set it going by itself: the timer then
    // only stops, and the banner goes with the resume.
    const engine::Ref<LevelUI> hud = LevelUI::instance();
    if (hud && hud->state() == HudState::RUN && !hud->isLocked()) return ExitBannerUpdate();
    updater -= {this, &ObjectiveProgressBar::BannerUpdate};
}

// Lowers the time scale a little each frame until the run stands still, then shows the button and
// moves the HUD to OBJECTIVE. It stays registered until ExitBannerUpdate, OnRunEnd or
// ClearTheStage ends it.
void ObjectiveProgressBar::SlowDown() {
    const engine::Ref<LevelUI> hud = LevelUI::instance();
    // In other states, such as a pause, it waits without touching the time scale and picks up
    // again afterwards.
    if (!hud || (hud->state() != HudState::RUN && hud->state() != HudState::OBJECTIVE)) return;
    engine::Time::SetTimeScale(
        std::max(0.f, engine::Time::timeScale() - kSlowDownPerSecond * engine::Time::unscaledDeltaTime()));
    if (engine::Time::timeScale() > 0) return;
    // From here on the lines run in each frame while time stands still, so they must bear
    // repeating. This also brings the button and the banner back if something has hidden them.
    if (PlayerController::player) PlayerController::player->EnableInput(false);
    _gotItButton->SetActive(true);
    _banner->SetActive(true);
    // The state changes only from RUN, so it is not set again in each frame of the stop.
    if (hud->state() == HudState::RUN) hud->SetState(HudState::OBJECTIVE);
}

void ObjectiveProgressBar::OnButtonGotIt() {
    _gotItButton->SetActive(false);
    _dnaEvents->TutorialStepCompleteEvent(fmt::format("ObjectiveLevel{}", _level));
    ExitBannerUpdate();
}

// Ends either kind of banner, which is why both steps are taken out. The run goes on through the
// HUD's change to RUN; the time scale is not set here.
void ObjectiveProgressBar::ExitBannerUpdate() {
    _banner->SetActive(false);
    updater -= {this, &ObjectiveProgressBar::BannerUpdate};
    updater -= {this, &ObjectiveProgressBar::SlowDown};
    if (const engine::Ref<LevelUI> hud = LevelUI::instance()) hud->SetState(HudState::RUN);
}

void ObjectiveProgressBar::ShowLabel() {
    // The victory starts on the same news as the third star, and has the screen to itself whichever hears it first.
    const engine::Ref<LevelUI> hud = LevelUI::instance();
    if (hud && (hud->state() == HudState::END_IDLE || hud->state() == HudState::RUN_OVER)) return;
    _starReached->SetLocalScale(engine::Vec3(kLabelStartScale));
    _starReached->gameObject().SetActive(true);
    updater.Set({this, &ObjectiveProgressBar::LabelUpdater});
}

// Grows the label to full size and hides it when its time is up.
void ObjectiveProgressBar::LabelUpdater() {
    const float dt = engine::Time::unscaledDeltaTime();
    _labelTimer -= dt;
    _starReached->SetLocalScale(engine::MoveTowards(_starReached->localScale(), engine::Vec3(1), kLabelGrowth * dt));
    if (_labelTimer > 0) return;
    // ShowLabel does not set the timer, so it has to be full again here for the next star.
    _labelTimer = kLabelSeconds;
    updater.Set({this, &ObjectiveProgressBar::Idle});
    _starReached->gameObject().SetActive(false);
}

// Clears away the banner, the button and the label together. The label's timer is refilled because
// LabelUpdater may be cut off before it does so itself.
void ObjectiveProgressBar::ClearTheStage() {
    _banner->SetActive(false);
    _gotItButton->SetActive(false);
    _starReached->gameObject().SetActive(false);
    _labelTimer = kLabelSeconds;
    updater.Set({this, &ObjectiveProgressBar::Idle});
}

void ObjectiveProgressBar::OnRunStart() {
    MoveTo(_hudPosition);
    _progress->gameObject().SetActive(true);
    const auto icon = _icons.For(GameRuntime::Runtime->currentObjective().description());
    // The bar and the banner share one icon, and an objective type without an icon gives both a
    // null sprite.
    _objectiveIcon->SetSprite(icon);
    _objectiveIcon->gameObject().SetActive(true);
    _bannerObjectiveIcon->SetSprite(icon);
}

void ObjectiveProgressBar::OnPlayerRevive(PlayerController& /*player*/) {
    MoveTo(_hudPosition);
    _progress->gameObject().SetActive(true);
    _objectiveIcon->gameObject().SetActive(true);
}

void ObjectiveProgressBar::OnPause() {
    // The pause asks for the amount that the bar counts towards, which the run may have raised since its start.
    const Objective& objective = GameRuntime::Runtime->currentObjective();
    _description->SetText(objective.description().Sentence(objective.starRequirement()));
    _banner->SetActive(true);
}

void ObjectiveProgressBar::OnResume() {
    // A banner that is stopping the run stays up while it does.
    if (!updater.Contains({this, &ObjectiveProgressBar::SlowDown})) _banner->SetActive(false);
}

void ObjectiveProgressBar::OnRunEnd(RunResult result) {
    // A run that was quit has no result to show, so the bar stays as it is.
    if (result == RunResult::QUIT) return;
    MoveTo(_runEndPosition);
    _progress->SetColor(result == RunResult::WIN ? _win : _lose);
    _progress->SetShadowEnabled(false);
    _panelProgress->SetAnchoredPosition(kProgressAtRunEnd);
    Reanimate();
    _banner->SetActive(false);
    _gotItButton->SetActive(false);
    // Left in place, SlowDown would go on lowering the time scale for as long as the HUD still
    // reports RUN.
    updater -= {this, &ObjectiveProgressBar::BannerUpdate};
    updater -= {this, &ObjectiveProgressBar::SlowDown};
}

// Empties all the stars and then fills the earned ones again in turn. If _lastStarReached is 1,
// the first two pop, after 0.2 s and 0.6 s; a third would follow at 1.0 s with a sound of its own.
void ObjectiveProgressBar::Reanimate() {
    for (const auto& star : _milestones) star->Deactivate();
    for (int i = 0; i <= _lastStarReached && i < std::ssize(_milestones); ++i) {
        _milestones[i]->SetTarget(1, kReplaySpeed);
        _milestones[i]->Animate(kReplayFirstDelay + kReplayStarGap * static_cast<float>(i), kReplayPopSeconds,
                                kStarGlowTurn, std::string(i == 2 ? sounds::kThirdStarReached : sounds::kStarReached));
    }
}

// Undoes the colour, shadow and offset that OnRunEnd set for the result. The anchor is not changed
// here: OnRunStart and OnStarReached move the bar back to the HUD.
void ObjectiveProgressBar::OnLevelReset() {
    _progress->SetColor(engine::kWhite);
    _progress->SetShadowEnabled(true);
    _panelProgress->SetAnchoredPosition(kProgressInRun);
}

}  // namespace glitzway::screens

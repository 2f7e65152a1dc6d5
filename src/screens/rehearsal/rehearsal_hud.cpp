/*
 * Drives the heads-up display of a rehearsal run as a small state machine. Awake ties the game's
 * events to it, and SetState is the centre: it shows and hides the panels, gives or takes player
 * control and raises the pause and resume events. Update refreshes the numbers each frame, times
 * the tip and turns Escape into whatever button fits the state. A death leads to END_IDLE, REVIVE1
 * opens the revive offer, and both a declined offer and the endIdle event go through EndRun to
 * RUN_OVER. The button handlers move on from there to a retry or back to the map.
 */
#include "screens/rehearsal/rehearsal_hud.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "presentation/loading/level_loader.h"
#include "runner/camera/animation_event_trigger.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::screens {

namespace {

using namespace runner;
using enum HudState;

// ShowTip refills _tipSecondsLeft with this, and Update counts it down.
constexpr float kTipSeconds = 3.5f;

}  // namespace

void RehearsalHud::Describe(engine::Fields& fields) {
    fields("running", _running);
    fields("skip", _skip);
    fields("paused", _paused);
    fields("revive", _revive);
    fields("result", _result);
    fields("score", _score);
    fields("coins", _coins);
    fields("progress", _progress);
    fields("tip", _tip);
    fields("reviveText", _reviveText);
    fields("revivePrice", _revivePrice);
    fields("resultTitle", _resultTitle);
    fields("resultText", _resultText);
    fields("bar", _bar);
    fields("flash", _flash);
    fields("stars", _stars);
    fields.Handler("OnSkip", this, &RehearsalHud::OnSkip);
    fields.Handler("OnPause", this, &RehearsalHud::OnPause);
    fields.Handler("OnResume", this, &RehearsalHud::OnResume);
    fields.Handler("OnRevive", this, &RehearsalHud::OnRevive);
    fields.Handler("OnDecline", this, &RehearsalHud::OnDecline);
    fields.Handler("OnRetry", this, &RehearsalHud::OnRetry);
    fields.Handler("OnLeave", this, &RehearsalHud::OnLeave);
}

void RehearsalHud::Awake() {
    instance = this;
    // The handlers are registered under this object as their owner, and they call straight into
    // the widgets, so the fields must be bound before an event arrives.
    CoreEventManager::Events->gameInitialized += {this, [this] { SetState(START); }};
    CoreEventManager::Events->runStart += {this, &RehearsalHud::OnRunStart};
    GameEventManager& game = *GameEventManager::Events;
    game.playerDeath += {this, [this](PlayerController&) { SetState(END_IDLE); }};
    game.endIdle += {this, &RehearsalHud::EndRun};
    game.objectiveStarReached += {this, &RehearsalHud::ShowStars};
    game.objectiveProgressed += {this, [this](int, float share, const std::string& label) {
                                     _bar->SetFillAmount(share);
                                     _progress->SetText(label);
                                 }};
    game.showTip += {this, &RehearsalHud::ShowTip};
    game.tutorialCommandFilter += {this, &RehearsalHud::ShowCommand};
}

void RehearsalHud::Update() {
    _score->SetText(engine::GroupedText(GameRuntime::Runtime->Score()));
    _coins->SetText(engine::GroupedText(GameRuntime::Runtime->softCurrencyCollected()));
    _tipSecondsLeft -= engine::Time::deltaTime();
    // The tip's visibility follows the timer alone, so setting _tipSecondsLeft to 0 is enough to
    // hide it on the next frame.
    _tip->gameObject().SetActive(_tipSecondsLeft > 0);
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (_state == START) return OnSkip();
    if (_state == REVIVE1) return OnDecline();
    // Escape in RUN_OVER or END_IDLE also lands in OnPause, which does nothing outside RUN.
    _state == PAUSE ? OnResume() : OnPause();
}

// Panels are set from the new state alone, so a state can be entered from any other without
// tidying up first.
void RehearsalHud::SetState(HudState state) {
    const HudState before = std::exchange(_state, state);
    // A change of state forgets the scale that a lock put aside, so a late ScreenUnlock cannot
    // overwrite the clock of the new state.
    _timeScaleBehindLock.reset();
    _skip->SetActive(state == START && GameRuntime::Runtime->IsTutorial());
    _running->SetActive(state == RUN || state == PAUSE);
    _paused->SetActive(state == PAUSE);
    // Stays hidden even for REVIVE1 until OfferRevive has filled in its texts and knows that the
    // price can be met.
    _revive->SetActive(false);
    _result->SetActive(state == RUN_OVER);
    PlayerController::SetCanControl(state == RUN);
    if (state == PAUSE) CoreEventManager::Events->runPause();
    // Setting RUN again while already in RUN raises no second resume. The first entry from START
    // does raise one.
    if (state == RUN && before != RUN) CoreEventManager::Events->runResume();
    // Must stay the last step. OfferRevive may decline at once, which calls SetState(RUN_OVER)
    // from inside this call, and anything after it would still act on REVIVE1.
    if (state == REVIVE1) OfferRevive();
}

void RehearsalHud::ScreenLock(bool cacheTime) {
    // A second lock is refused because it would read the scale already set to 0 and store that,
    // and the unlock would then leave the clock stopped.
    if (_state == PAUSE || _state == REVIVE1 || _timeScaleBehindLock) return;
    // With cacheTime a run slowed to 0.5 goes back to 0.5 on unlock; without it the clock goes
    // back to 1.
    _timeScaleBehindLock = cacheTime ? engine::Time::timeScale() : 1;
    engine::Time::SetTimeScale(0);
}

void RehearsalHud::ScreenUnlock() {
    // The exchange empties the stored scale, so an unlock without a lock, or a second unlock,
    // leaves the clock alone.
    if (auto scale = std::exchange(_timeScaleBehindLock, {})) engine::Time::SetTimeScale(*scale);
}

void RehearsalHud::Flash(float duration, std::vector<engine::Color> colors) {
    // The search below would return the end iterator for an empty list, and that must not be
    // dereferenced.
    if (colors.empty()) return;
    // Only the colour with the highest alpha is used. The image takes it at once and then fades to
    // the same colour at alpha 0 over the duration.
    const engine::Color brightest = *std::ranges::max_element(colors, {}, &engine::Color::a);
    _flash->SetColor(brightest);
    engine::Tweens::Value(*_flash, &engine::Image::color, &engine::Image::SetColor, brightest.WithAlpha(0),
                          {.duration = duration});
}

void RehearsalHud::OnRunStart() {
    SetState(RUN);
    ShowStars(0);
    const ObjectiveDescription& objective = GameRuntime::Runtime->currentObjective().description();
    ShowTip(objective.Sentence(objective.threeStarAmount));
}

// A new tip replaces the one on screen and starts the full time again; tips are not queued.
void RehearsalHud::ShowTip(std::string tip) {
    _tip->SetText(tip);
    _tipSecondsLeft = kTipSeconds;
}

void RehearsalHud::ShowCommand(PlayerCommands command) {
    switch (command) {
        case PlayerCommands::TURN_LEFT: return ShowTip("Swipe left, or press the left arrow");
        case PlayerCommands::TURN_RIGHT: return ShowTip("Swipe right, or press the right arrow");
        case PlayerCommands::JUMP: return ShowTip("Swipe up to jump, or press the up arrow");
        case PlayerCommands::ROLL: return ShowTip("Swipe down to roll, or press the down arrow");
        // A command without a hint of its own takes down the tip still showing.
        default: _tipSecondsLeft = 0;
    }
}

void RehearsalHud::ShowStars(int count) {
    // The list holds rows of kAllStars, and the remainder gives the place within a row, so one
    // count lights all rows alike. With rows of three and a count of 2, indices 0, 1, 3 and 4 are
    // lit, and 2 and 5 are dark.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i % Objective::kAllStars < count);
}

void RehearsalHud::OfferRevive() {
    const GameRuntime& run = *GameRuntime::Runtime;
    // When the requirement is not met there is no offer: the run ends just as if the player had
    // declined.
    if (!run.CheckHardCurrencyRequirements(_lastDeficiency)) return OnDecline();
    _reviveText->SetText(fmt::format("Only {} to the next star!", run.currentObjective().GetSegmentLeftMessage()));
    _revivePrice->SetText(std::to_string(run.reviveCost()));
    _revive->SetActive(true);
}

void RehearsalHud::EndRun() {
    GameRuntime& run = *GameRuntime::Runtime;
    // The end of the run is announced before the progress is written, and the texts below are read
    // after both, so they show the totals as those steps left them.
    GameEventManager::Events->runEnd(Result());
    run.WriteProgress();
    _resultTitle->SetText(Result() == RunResult::WIN ? "That's a wrap!" : "Cut!");
    _resultText->SetText(
        fmt::format("Fame {}\nCoins {}", engine::GroupedText(run.totalScore()), run.softCurrencyCollected()));
    // Comes last so that the result panel opens with its texts filled in.
    SetState(RUN_OVER);
}

RunResult RehearsalHud::Result() const {
    // One star is enough to win, whatever the score.
    return GameRuntime::Runtime->currentObjective().stars() > 0 ? RunResult::WIN : RunResult::LOSE;
}

void RehearsalHud::OnSkip() {
    // The game music starts only if there was an intro to skip, so pressing Escape again in START
    // does not trigger the clip again.
    if (AnimationEventTrigger::SkipIntro()) engine::AudioManager::TriggerPlaylistClip("Game");
}

void RehearsalHud::OnPause() {
    // A tutorial stop holds the clock, and resuming would release it.
    if (_state == RUN && engine::Time::timeScale() == 1) SetState(PAUSE);
}

void RehearsalHud::OnRevive() {
    // The revive is bought before playerRevive is raised, so listeners run after the purchase. RUN
    // then gives control back and, coming from REVIVE1, raises runResume.
    GameRuntime::Runtime->BuyRevive(false);
    GameEventManager::Events->playerRevive(*PlayerController::player);
    SetState(RUN);
}

void RehearsalHud::OnDecline() {
    GameRuntime::Runtime->ReviveReport(false);
    EndRun();
}

void RehearsalHud::OnRetry() {
    // The result is read from the current objective, so it is sent before levelRestart goes out.
    GameEventManager::Events->levelEnd(Result());
    SetState(START);
    // START shows the skip button in a tutorial, and a retry hides it again.
    _skip->SetActive(false);
    engine::AudioManager::TriggerPlaylistClip("Game");
    CoreEventManager::Events->levelRestart();
}

void RehearsalHud::OnLeave() {
    // Read before SetState below replaces the state. Leaving from the pause means that the run
    // never reached EndRun, so its end is raised here as QUIT; from the result panel EndRun has
    // already raised it.
    const bool quits = _state == PAUSE;
    if (quits) GameEventManager::Events->runEnd(RunResult::QUIT);
    GameEventManager::Events->levelEnd(quits ? RunResult::QUIT : Result());
    SetState(END_IDLE);
    // The clock may still be held at this point, and SetState has just dropped any stored scale,
    // so no unlock would start it again.
    engine::Time::SetTimeScale(1);
    engine::AudioManager::TriggerPlaylistClip("Menu");
    presentation::LevelLoader::LoadMap();
}

}  // namespace glitzway::screens

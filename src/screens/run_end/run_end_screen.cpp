/*
 * Fills in the result of a run and plays what follows from it. SetScreen lays out the win or loss,
 * starts the score and coin counts on the shared `_updater` and asks for the fame gain, whose
 * signal leaves a pending level-up. OnEnable poses the character, hands that level-up to the fame
 * bar and starts the unlock queue, either at once or after the level-up screen has gone. SetScreen
 * therefore belongs before the enabling: the pose reads `state`, and the bar plays only a level-up
 * that is already pending.
 */
#include "screens/run_end/run_end_screen.h"

#include "engine/base/time.h"
#include "runner/objective/objective.h"
#include "runner/runtime/game_runtime.h"
#include "screens/fame/fame_level_up_screen.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/objective_progress_bar.h"

namespace glitzway::screens {

using runner::GameRuntime;

namespace {

constexpr std::string_view kDoublerMessage =
    "Get the coin doubler and double all coin gained <color=#CC6B1FFF>FOREVER!</color>";
constexpr std::string_view kTutorialLevel = "1";
/// The fame bar opens the level-up screen well within this many seconds, unless game time stands still.
constexpr float kLongestLevelUpWait = 4;

}  // namespace

void RunEndScreen::Describe(engine::Fields& fields) {
    fields("winColor", _winColor);
    fields("loseColor", _loseColor);
    fields("objectiveDescription", _objectiveDescription);
    fields("objectiveIconFrame", _objectiveIconFrame);
    fields("objectiveIcon", _objectiveIcon);
    fields("playerCamera", _playerCamera);
    fields("playerPortrait", _playerPortrait);
    fields("newHighScore", _newHighScore);
    fields("topFilmLabel", _topFilmLabel);
    fields("scoreText", _scoreText);
    fields("currencyText", _currencyText);
    fields("continueButton", _continueButton);
    fields("tryAgainButton", _tryAgainButton);
    fields("backToMapButton", _backToMapButton);
    fields("giftButton", _giftButton);
    fields("doubleUpButton", _doubleUpButton);
    fields("doubleUpLabel", _doubleUpLabel);
    fields("tick", _tick);
    fields("buyPermaDoublerScreen", _buyPermaDoublerScreen);
    fields("permaDoublerMessage", _permaDoublerMessage);
    fields("permaDoublerPrice", _permaDoublerPrice);
    fields("tutorialMask", _tutorialMask);
    fields("winEffects", _winEffects);
    fields("fameBar", _fameBar);
    fields("countUpFameDuration", _countUpFameDuration);
    fields("countUpCoinDuration", _countUpCoinDuration);
    fields.Handler("ButtonDoubleUp", this, &RunEndScreen::ButtonDoubleUp);
    fields.Handler("ButtonBuyPermaDoubler", this, &RunEndScreen::ButtonBuyPermaDoubler);
    fields.Handler("HideDoublerOffer", this, &RunEndScreen::HideDoublerOffer);
}

void RunEndScreen::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_storeManager, _inventoryStateModel, _itemConfigModel, _iapConfigModel, _billingService, _currencyStateModel,
           _deltaDNAManagerEvents, _fameLevelUpService, _fameLeveledUpSignal, _playerStateModel, _titleConfigModel,
           _unlockService, _noUnlocksOrFinishedAllUnlocks);
}

void RunEndScreen::OnDestroy() {
    _noUnlocksOrFinishedAllUnlocks->RemoveAllListeners();
    GameView::OnDestroy();
}

void RunEndScreen::SetScreen(State newState, int /*score*/, bool isHighScore) {
    _isHighScore = isHighScore;
    for (const auto& button : {_continueButton, _tryAgainButton, _backToMapButton}) button->SetActive(false);
    // Stays hidden even for a high score until the score has finished counting; `_isHighScore`
    // carries the answer to ExitCountUpFameState.
    _newHighScore->SetActive(false);
    const bool won = newState == State::WIN;
    _topFilmLabel->SetText(won ? WIN_MSG : LOOSE_MSG);
    _continueButton->SetActive(won);
    _tryAgainButton->SetActive(!won);
    _backToMapButton->SetActive(true);
    engine::SetActive(_winEffects, won);
    _scoreText->SetText("0");
    const engine::Color color = won ? _winColor : _loseColor;
    _objectiveDescription->SetColor(color);
    _objectiveIconFrame->SetColor(color);
    // Without a HUD the icon keeps the sprite it already has.
    if (const engine::Ref<LevelUI> hud = LevelUI::instance())
        _objectiveIcon->SetSprite(hud->objectiveProgressBar().bannerObjectiveIcon()->sprite());

    GameRuntime& run = *GameRuntime::Runtime;
    _objectiveDescription->SetText(ObjectiveText(run.currentObjective()));
    state = newState;
    EnterCountUpFameState(run.totalScore(), 0);
    EnterCountUpCoinsState(run.softCurrencyCollected(), 0);
    AddXP();
}

void RunEndScreen::AddXP() {
    // Clearing first keeps a second SetScreen from handling the same gain twice, and listening
    // before LevelUp catches a signal raised during that call.
    _fameLeveledUpSignal->RemoveAllListeners();
    _fameLeveledUpSignal->AddListener({this, &RunEndScreen::OnLeveledUp});
    _fameLevelUpService->LevelUp();
}

// Turns the gain into what the fame bar needs, and keeps it until PlayFame takes it. The levels
// are read as ascending: gaining 4 and 5 gives a new level of 5 and a previous one of 3. With no
// level gained, the previous level is the player's present one and the count of 0 tells PlayFame
// that no level-up screen will open.
void RunEndScreen::OnLeveledUp(FameGain gain) {
    const bool gained = !gain.levelsGained.empty();
    const int newLevel = gained ? gain.levelsGained.back() : 0;
    const int previousLevel = gained ? gain.levelsGained.front() - 1 : _playerStateModel->fameLevel();
    // Lists of titles shorter than the levels name those levels with nothing.
    _pendingLevelUp = FameBarLevelUp{.levelsGained = static_cast<int>(gain.levelsGained.size()),
                                     .startValue = gain.startXpValue,
                                     .endValue = gain.endXPValue,
                                     .prevLevel = previousLevel,
                                     .newLevel = newLevel,
                                     .title = _titleConfigModel->GetTitle(newLevel),
                                     .flavor = _titleConfigModel->GetDescription(newLevel),
                                     .rewards = std::move(gain.rewards)};
}

// Names the target for the next star: with no stars the one-star amount, with one the two-star
// amount, and with two or more the three-star amount, which is also the ceiling.
std::string RunEndScreen::ObjectiveText(const runner::Objective& objective) const {
    const runner::ObjectiveDescription& description = objective.description();
    const int amount = objective.stars() == 1   ? description.twoStarAmount
                       : objective.stars() >= 2 ? description.threeStarAmount
                                                : description.oneStarAmount;
    return description.Sentence(amount);
}

void RunEndScreen::OnEnable() {
    if (!GameRuntime::Runtime || state == State::QUIT) return;
    const GameRuntime& run = *GameRuntime::Runtime;
    if (run.currentLevelConfig().id == kTutorialLevel) {
        const data::GameElements& progress = run.currentLevelState().progress;
        // Searched from the back, so the last entry counts if the key occurs more than once. A
        // missing entry and a value of zero both bring up the tutorial mask.
        const auto stars = std::find_if(progress.rbegin(), progress.rend(), [](const data::GameElementData& entry) {
            return entry.key == "OBJECTIVE_STARS";
        });
        if (stars == progress.rend() || stars->value == 0) ShowTutorialMask();
    }
    // Without the doubler among the items there is nothing to offer.
    _doubleUpButton->gameObject().SetActive(
        _itemConfigModel->GetItem(data::ItemConfigModel::kCoinDoublerId).has_value());
    bool owned = false;
    const std::string price = InitPermaDouble(owned);
    if (owned) ShowDoubledUp();
    _permaDoublerMessage->SetText(kDoublerMessage);
    _permaDoublerPrice->SetText("BUY NOW!\n" + price);
    _currencyText->SetText("0");
    PoseCharacter();
    // A wait left over from an earlier enabling is dropped first, so that it can neither run twice
    // a frame nor start the queue a second time.
    _updater -= {this, &RunEndScreen::WaitForLevelUpScreen};
    if (PlayFame()) {
        // One screen over the result at a time: the reveals wait for the level-up screen to come and go.
        _levelUpScreenSeen = false;
        _levelUpWait = 0;
        _updater += {this, &RunEndScreen::WaitForLevelUpScreen};
    } else {
        StartUnlockQueue();
    }
}

// Returns true only when the level-up gains at least one level, which is when a level-up screen is
// to be waited for. Fame gained within a level still plays on the bar, but the queue starts at
// once.
bool RunEndScreen::PlayFame() {
    if (!_fameBar) return false;
    // The bar starts from where the player stood before the run, and the level-up plays on from there. Done here
    // and not when the reveals are over, so that it never jumps back after they have played.
    _fameBar->UpdateToPrevLevel();
    if (!_pendingLevelUp) return false;
    // Taken out of the member as it is played, so enabling the screen again does not repeat it.
    FameBarLevelUp up = *std::exchange(_pendingLevelUp, {});
    const bool opensScreen = up.levelsGained > 0;
    _fameBar->LevelUp(up.levelsGained, up.startValue, up.endValue, up.prevLevel, up.newLevel, std::move(up.title),
                      std::move(up.flavor), std::move(up.rewards));
    return opensScreen;
}

bool RunEndScreen::FinishFameLevelUp() {
    return _fameBar && _fameBar->FinishLevelUp();
}

// Waits in two stages. Until the level-up screen has been seen, the wait gives up after four
// unscaled seconds, so a screen that never opens cannot hold back the unlocks. Once it has been
// seen the limit no longer applies, and the player may leave it open as long as they like.
void RunEndScreen::WaitForLevelUpScreen() {
    _levelUpWait += engine::Time::unscaledDeltaTime();
    if (FameLevelUpScreen::screenActive) _levelUpScreenSeen = true;
    const bool over = _levelUpScreenSeen ? !FameLevelUpScreen::screenActive : _levelUpWait > kLongestLevelUpWait;
    if (!over) return;
    _updater -= {this, &RunEndScreen::WaitForLevelUpScreen};
    StartUnlockQueue();
}

void RunEndScreen::StartUnlockQueue() {
    _noUnlocksOrFinishedAllUnlocks->RemoveAllListeners();
    // Registered before UnlockItems, so that an answer given within that call, as with nothing to
    // unlock, is still heard.
    _noUnlocksOrFinishedAllUnlocks->AddListener({this, &RunEndScreen::OnUnlocksDone});
    _unlockService->UnlockItems();
}

void RunEndScreen::OnUnlocksDone() {
    _noUnlocksOrFinishedAllUnlocks->RemoveAllListeners();
}

void RunEndScreen::ShowTutorialMask() {
    _tutorialMask->SetActive(true);
    engine::SetActive(_giftButton, false);
}

void RunEndScreen::EnterCountUpFameState(int toValue, int startValue) {
    StartCount(_scoreCount, *_scoreText, {startValue, toValue, _countUpFameDuration}, &RunEndScreen::CountUpFame);
}

void RunEndScreen::EnterCountUpCoinsState(int toValue, int startValue) {
    StartCount(_coinCount, *_currencyText, {startValue, toValue, _countUpCoinDuration}, &RunEndScreen::CountUpCoins);
}

// Starts or restarts either count, showing its first value at once. Removing the step before
// adding it keeps one subscription, so a restart in mid-count, as after buying the doubler, does
// not advance twice a frame.
void RunEndScreen::StartCount(CountUp& count, engine::Text& text, CountUp from, void (RunEndScreen::*step)()) {
    count = from;
    text.SetText(count.text());
    _updater -= {this, step};
    _updater += {this, step};
}

void RunEndScreen::CountUpFame() {
    if (_scoreCount.Step()) return ExitCountUpFameState();
    _scoreText->SetText(_scoreCount.text());
}

void RunEndScreen::CountUpCoins() {
    // The step that ends the count leaves the text to the exit method, which writes the final
    // value and unsubscribes.
    if (_coinCount.Step()) return ExitCountUpCoinsState();
    _currencyText->SetText(_coinCount.text());
}

void RunEndScreen::ExitCountUpFameState() {
    _scoreCount.Finish();
    _scoreText->SetText(_scoreCount.text());
    _updater -= {this, &RunEndScreen::CountUpFame};
    // The high score mark appears only now, beside the finished score.
    _newHighScore->SetActive(_isHighScore);
}

void RunEndScreen::ExitCountUpCoinsState() {
    _coinCount.Finish();
    _currencyText->SetText(_coinCount.text());
    _updater -= {this, &RunEndScreen::CountUpCoins};
}

}  // namespace glitzway::screens

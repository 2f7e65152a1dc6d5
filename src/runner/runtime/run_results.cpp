/*
 * Settles an attempt's results: it writes the progress, works out the score with its star bonuses,
 * and sends the mission, revive and tutorial reports. The stars stored for the level are the base
 * for both the level-up event and the bonuses. The level-up and mission events carry a record that
 * Mission() gathers afresh from the objective, the player, the track and the run's counters.
 */
#include "data/records/game_element_data.h"
#include "engine/base/text.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"
#include "runner/triggers/triggers.h"

namespace glitzway::runner {

namespace {

constexpr int kDefaultStarFameValue = 500;
/// Stars are worth one share more for every so many levels.
constexpr int kLevelsPerShare = 10;

}  // namespace

void GameRuntime::WriteProgress() {
    // The exchange sets the flag and answers its old value, so a second call returns here and the
    // fame points are not added twice.
    if (std::exchange(_progressWritten, true)) return;
    if (StoredStars() == 0 && _currentObjective.stars() > 0) _dnaEvents->LevelUpEvent(Mission());
    WriteScoreAndCoins();
    _playerState->IncreaseFamePoints(totalScore());
    using enum Objective::ProgressType;
    _matchState->SetProgress(OBJECTIVE_PROGRESS, engine::TruncateToInt(_currentObjective.progress()), true);
    _matchState->SetProgress(OBJECTIVE_STARS, _currentObjective.stars(), true);
}

// The score plus a bonus for each star beyond those stored. On level 25 with a fame value of 500
// the unit is 500 * (25 / 10 + 1) = 1500 and the bonuses are 750, 1500 and 3000; going from one
// stored star to three adds 1500 + 3000 = 4500.
int GameRuntime::GetTotalScore() const {
    const int unit =
        _generalParameter->GetInt("StarFameValue", kDefaultStarFameValue) * (GetLevelNumber() / kLevelsPerShare + 1);
    // Indexed by the stars already held, so an objective may give three stars at most.
    const std::array bonuses{unit / 2, unit, 2 * unit};
    int total = Score();
    // A score at the top of the range, as a damaged multiplier makes it, keeps its bonuses within it.
    for (int star = std::max(StoredStars(), 0); star < _currentObjective.stars(); ++star) {
        total = data::SaturatingSum(total, bonuses[star]);
    }
    return total;
}

void GameRuntime::OnLevelEnd(RunResult result) {
    switch (result) {
        case RunResult::WIN: _dnaEvents->MissionCompletedEvent(Mission()); break;
        case RunResult::LOSE: _dnaEvents->MissionFailedEvent(Mission()); break;
        case RunResult::QUIT: _dnaEvents->MissionAbandonedEvent(Mission()); break;
    }
    // A run that is quit counts as lost here; only its event tells the two apart.
    _matchState->EndMatch(result == RunResult::WIN ? data::MatchStatus::Won : data::MatchStatus::Lost);
}

void GameRuntime::ReviveReport(bool didRevive) {
    const engine::Ref<IRunHud> hud = IRunHud::instance;
    // Both flags are used up by the revive that they belong to. When the runner was not revived,
    // the && stops before the exchange and they stay set.
    const bool paid = didRevive && std::exchange(_currencyBuy, false);
    const bool fromStore = didRevive && std::exchange(_fromStore, false);
    // Without a HUD the report says that no video was ready and that nothing was lacking. A revive
    // adds itself to the count, so the second one is reported as 2.
    _analyticsService->ReviveReport(_levelId, hud && hud->videoReady(), !hud || hud->lastDeficiency() <= 0,
                                    didRevive && isReviveVideoWatched, paid, fromStore, reviveCount() + didRevive, 0);
}

// Needs the player and the track to exist, as it reads both without a test.
monetization::MissionData GameRuntime::Mission() const {
    using enum ObjectiveDescription::Type;
    const ObjectiveDescription& objective = _currentObjective.description();
    const bool namesPowerup = objective.type == USE_POWERUP || objective.type == COLLECT_COINS_USING_POWERUP;
    return {
        .characterChosen = PlayerController::player->gameObject().name(),
        .isTutorial = IsTutorial(),
        .missionID = _levelId,
        .levelObjectivePrimary = fmt::format("{}", objective.type),
        .levelObjectiveSecondary = fmt::format("{}", namesPowerup ? objective.powerupType : PowerupType::NONE),
        .levelObjectiveStarOne = objective.oneStarAmount,
        .levelObjectiveStarTwo = objective.twoStarAmount,
        .levelObjectiveStarThree = objective.threeStarAmount,
        .initialLevelNumberOfStars = StoredStars(),
        .baseMultiplier = engine::SignificantDigitsText(_playerState->GetBaseMultiplier(), 1),
        .coinsCollectedInThisRun = softCurrencyCollected(),
        .zodazeCollectedInThisRun = hardCurrencyCollected(),
        .numberStarsWonInThisAttempt = _currentObjective.stars(),
        .numberOfRevivesInThisAttempt = reviveCount(),
        .watchedRV = isReviveVideoWatched,
        .lengthOfPlayerRun = Score(),
        .objectiveScore = engine::TruncateToInt(_currentObjective.progress()),
        .terminationReason = {},
        .deathSegment = Track::instance->deathSegmentName(),
    };
}

void GameRuntime::OnTutorialStepEnter(StopTrigger& trigger) {
    // Counted on entering only, so the exit event that follows carries the same number in its
    // name.
    ++_tutorialObstacleCount;
    _dnaEvents->TutorialStepStartEvent(TutorialStepName(trigger));
}

void GameRuntime::OnTutorialStepExit(StopTrigger& trigger) {
    _dnaEvents->TutorialStepCompleteEvent(TutorialStepName(trigger));
}

std::string GameRuntime::TutorialStepName(const StopTrigger& trigger) const {
    return fmt::format("{}_{}_{}", trigger.transform().parent()->gameObject().name(), trigger.command,
                       _tutorialObstacleCount);
}

}  // namespace glitzway::runner

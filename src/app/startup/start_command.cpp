/*
 * Sets the match's leading progress type before it starts the game, so that whatever StartGame
 * sets off already finds the type in place.
 */
#include "app/startup/start_command.h"

#include "runner/objective/objective.h"

namespace glitzway::app {

void StartCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_gameState, _matchState);
}

void StartCommand::Execute() {
    logger->Log(Tag(), "Execute");
    _matchState->SetLeadingProgressType(runner::Objective::ProgressType::OBJECTIVE_PROGRESS);
    _gameState->StartGame();
}

}  // namespace glitzway::app

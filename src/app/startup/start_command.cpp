#include "app/startup/start_command.h"

namespace glitzway::app {

void StartCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_gameState);
}

void StartCommand::Execute() {
    logger->Log(Tag(), "Execute");
    _gameState->StartGame();
}

}  // namespace glitzway::app

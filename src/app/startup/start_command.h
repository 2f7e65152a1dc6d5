#pragma once

#include "core/lifecycle/game_state_model.h"
#include "core/views/game_command.h"
#include "data/match/match_state_model.h"

namespace glitzway::app {

/// The last of the start-up commands: marks the game as started.
class StartCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<core::GameStateModel> _gameState;
    engine::Injected<data::MatchStateModel> _matchState;
};

}  // namespace glitzway::app

#pragma once

#include <algorithm>

#include "data/database/i_game_db.h"
#include "engine/injection/injector.h"
#include "runner/hud/i_run_hud.h"

namespace glitzway::runner {

class GameRuntime;
class PlayerStateModel;

/// The end of an attempt, in one place. The screens that end a run ask it to: when the fall or the victory is over,
/// when the revive offer runs out, and when the player goes back to the menu. It decides the outcome by one rule,
/// credits the run, tells the run and its screens on `runEnd`, stores the result as the level's on `levelEnd`, and
/// saves all of that at once in one unit of work, after the last listener has changed what it changes. Then the HUD
/// shows the result. An attempt ends once; a restart begins the next.
class RunEnd {
public:
    explicit RunEnd(GameRuntime& run) : _run(run) {}
    void Inject(engine::Injector& inject) { inject(_database, _playerState); }

    /// Hears `objectiveStarReached`: the stars of an attempt are those that it has been told of.
    void OnStarReached(int star) { _starsReached = std::max(_starsReached, star); }
    /// A star or more wins, whether it ends in a fall, in an offer that runs out or in the victory.
    RunResult Outcome() const { return _starsReached > 0 ? RunResult::WIN : RunResult::LOSE; }

    /// Ends the attempt as the stars that it reached have it.
    void Finish();
    /// Leaves the run for the menu.
    void Quit() { End(RunResult::QUIT); }
    /// Ends the attempt with this result, whatever the objective says.
    void End(RunResult result);

    /// For the next attempt in the same scene.
    void Reset() {
        _ended = false;
        _starsReached = 0;
    }

private:
    GameRuntime& _run;
    engine::Injected<data::IGameDB> _database;
    engine::Injected<PlayerStateModel> _playerState;
    bool _ended = false;
    int _starsReached = 0;
};

}  // namespace glitzway::runner

#include "runner/runtime/run_end.h"

#include "data/database/unit_of_work.h"
#include "runner/events/game_event_manager.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::runner {

void RunEnd::Finish() {
    End(Outcome());
}

void RunEnd::End(RunResult result) {
    if (std::exchange(_ended, true)) return;
    const bool shown = result != RunResult::QUIT;
    {
        // The coins, the fame and its gifts, the stars and what the listeners change as they hear of the end reach
        // the disk together, or none of them does.
        data::UnitOfWork work(*_database);
        // First the credit, since the result counts up to it and turns it into fame as it fills.
        if (shown) _run.WriteProgress();
        GameEventManager::Events->runEnd(result);
        GameEventManager::Events->levelEnd(result);
        // Last, since a listener may have changed it after the credit: a tip that it queued and never showed is not
        // one that the player has seen.
        _playerState->Save();
    }
    // What the result shows is on the disk by now. Its reveals save on their own.
    if (shown && IRunHud::instance) IRunHud::instance->SetState(HudState::RUN_OVER);
}

}  // namespace glitzway::runner

/*
 * Shows live figures of the current run and the names of the track's segments on debug labels.
 * Update polls the speeds, timers and coin pitch every frame, whereas the segment rows are
 * refilled only on events. FollowTheRun ties the two together: each frame it checks whether the
 * event bus has been replaced and, if so, subscribes to the new one.
 */
#include "devtools/game/debug_level_stats.h"

#include "engine/ui/text/text.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/track.h"

namespace glitzway::devtools {

using runner::GameRuntime;

namespace {

// A label left unassigned is skipped, so a view may carry only some of them.
void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void SegmentDebugData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("scenery", scenery);
}

void DebugLevelStats::Describe(engine::Fields& fields) {
    fields("currentSpeed", _currentSpeed);
    fields("modifiedSpeed", _modifiedSpeed);
    fields("razezTimer", _razezTimer);
    fields("touristTimer", _touristTimer);
    fields("powerupTimer", _powerupTimer);
    fields("spikeTimer", _spikeTimer);
    fields("coinPitch", _coinPitch);
    fields("segments", _segments);
    fields("noRun", _noRun);
}

void DebugLevelStats::Awake() {
    GameView::Awake();
    // A second view destroys its own game object and leaves the first in place; the early return
    // keeps _instance pointing at the first.
    if (_instance && _instance != this) return engine::Destroy(gameObject());
    _instance = this;
}

void DebugLevelStats::FollowTheRun() {
    // Unchanged bus, nothing to do. Without this check the handlers would be added again every
    // frame.
    if (_followed == runner::GameEventManager::Events) return;
    _followed = runner::GameEventManager::Events;
    if (!_followed || !runner::CoreEventManager::Events) return;
    // The buses end with their scene, and these with them.
    runner::CoreEventManager::Events->runStart += {this, &DebugLevelStats::OnRunStart};
    _followed->segmentChanged += {this, &DebugLevelStats::OnSegmentChanged};
    // Segments may already be there before the first event arrives, so the rows are filled at
    // once.
    FillSegments();
}

void DebugLevelStats::Update() {
    // Comes before the check for a run, so that the subscriptions are in place even while there is
    // no player yet.
    FollowTheRun();
    const bool running = GameRuntime::Runtime && runner::PlayerController::player;
    engine::SetActive(_noRun, !running);
    // Without a run the labels keep their last texts, and only the _noRun object is switched on.
    if (!running) return;
    const GameRuntime& run = *GameRuntime::Runtime;
    Show(_currentSpeed, fmt::format("Current Speed: {:.1f}", run.speed()));
    Show(_modifiedSpeed, fmt::format("Modified Speed: {:.1f}", run.modifiedSpeed()));
    Show(_razezTimer, fmt::format("Razez Timer: {:.1f}", run.hardCurrency.timeLeft()));
    Show(_touristTimer, fmt::format("Tourist Timer: {:.1f}", run.tourist.timeLeft()));
    Show(_powerupTimer, fmt::format("Powerup Timer: {:.1f}", run.powerup.timeLeft()));
    Show(_spikeTimer, fmt::format("Spike Timer: {:.1f}", run.spike.timeLeft()));
    Show(_coinPitch, fmt::format("Current Coin Pitch: {:.2f}", runner::PlayerController::player->coinPitch()));
}

void DebugLevelStats::OnRunStart() {
    FillSegments();
}

// The segment passed in is not used, since a change shifts the rows and all of them are read again
// from the track.
void DebugLevelStats::OnSegmentChanged(runner::TrackSegmentRuntimeData&) {
    FillSegments();
}

void DebugLevelStats::FillSegments() {
    std::size_t row = 0;
    if (runner::Track::instance) {
        for (const runner::TrackSegmentRuntimeData& segment : runner::Track::instance->segments()) {
            // Segments beyond the number of rows are not shown.
            if (row == _segments.size()) break;
            Show(_segments[row].name, fmt::format("Segment Name: {}", segment.segmentData->id));
            Show(_segments[row].scenery, fmt::format("Scenery Name: {}", segment.sceneryData->name));
            ++row;
        }
    }
    // Carries on from where the loop above stopped, to wipe stale names: with 5 rows and 3
    // segments, rows 3 and 4 are blanked. Without a track, row is still 0 and all are.
    for (; row < _segments.size(); ++row) {
        Show(_segments[row].name, "");
        Show(_segments[row].scenery, "");
    }
}

}  // namespace glitzway::devtools

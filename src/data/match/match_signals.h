#pragma once

#include "data/match/match_state_data.h"
#include "engine/events/signal.h"

namespace glitzway::data {

struct MatchStartSignal : engine::Signal<MatchStateData> {};
/// Comes after the player's progress and the level's result have been updated.
struct MatchEndSignal : engine::Signal<> {};
/// The new score, just before it is set.
struct MatchScoreUpdatedSignal : engine::Signal<int> {};
struct MatchRestoreSignal : engine::Signal<MatchStateData> {};
struct RequestMatchStartSignal : engine::Signal<> {};

}  // namespace glitzway::data

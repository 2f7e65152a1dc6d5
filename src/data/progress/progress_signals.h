#pragma once

#include "engine/events/signal.h"

namespace glitzway::data {

/// The new rank's index.
struct RankUpSignal : engine::Signal<int> {};
struct TopScoreSignal : engine::Signal<int> {};
/// A level was won whose number is above that of every level won before.
struct FirstWinInLevelSignal : engine::Signal<int> {};
/// The server replaced the player's progress.
struct SocialProgressUpdatedSignal : engine::Signal<> {};

}  // namespace glitzway::data

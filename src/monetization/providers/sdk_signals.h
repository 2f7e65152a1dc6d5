#pragma once

#include "engine/events/signal.h"

namespace glitzway::monetization {

/// The publishing SDK is ready for a new session.
struct OvraSessionStartSignal : engine::Signal<> {};
/// The player was away for so long that the SDK asks for a fresh start.
struct OvraRestartAppSignal : engine::Signal<> {};

}  // namespace glitzway::monetization

#pragma once

#include "engine/events/signal.h"

namespace glitzway::server {

enum class FlowDisconnectReason {
    Undefined,
    NoInternet,
    CantReachServer,
    ServerInternalError,
    ExpiredToken,
    SwitchUser,
    ClientUpdateStarted,
};

/// The flow starts over, and the player's rows may be about to change.
struct ModelSyncStartSignal : engine::Signal<> {};
/// There is nothing more to wait for: the server's rows are in, or they are not coming.
struct ModelSyncCompletedSignal : engine::Signal<> {};
/// A request failed. One that gives no reason of its own repeats the last.
struct ConnectionDisconnectedSignal : engine::Signal<FlowDisconnectReason> {};

}  // namespace glitzway::server

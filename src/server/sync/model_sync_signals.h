#pragma once

#include <string>

#include "engine/events/signal.h"
#include "server/connection/social_connect_data.h"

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
/// A server's answer text. Nothing in this build sends it.
struct ServerResponseSignal : engine::Signal<std::string> {};
/// The player may start a new game for a social login that another player owns. Nothing in this build sends it.
struct ConnectionAllowUserToStartNewGameSignal : engine::Signal<NewSocialPlayerData> {};
/// The player may switch to the player who owns a social login. Nothing in this build sends it.
struct ConnectionAllowUserToSwitchUserSignal : engine::Signal<NewSocialPlayerData> {};

}  // namespace glitzway::server

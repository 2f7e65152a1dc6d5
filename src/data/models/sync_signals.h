#pragma once

#include <string>
#include <vector>

#include "engine/events/signal.h"

namespace glitzway::data {

using Names = std::vector<std::string>;

/// These carry the names of the tables, or of the state rows, that the server has just written. Their models reload.
struct SyncConfigsSignal : engine::Signal<Names> {};
struct SyncStatesSignal : engine::Signal<Names> {};
struct SyncSharedStateSignal : engine::Signal<Names> {};

}  // namespace glitzway::data

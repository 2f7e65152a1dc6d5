#pragma once

#include "core/lifecycle/base_context.h"

namespace glitzway::app {

/// The root context: the framework's services, models and signals, nearly all of them shared with the game context.
class MainContext : public core::BaseContext {
public:
    explicit MainContext(engine::Behaviour& view);
};

/// The game's own models and services, and the context of every `GameView`. It is made after the main context.
class GameContext : public core::BaseContext {
public:
    explicit GameContext(engine::Behaviour& view);
};

}  // namespace glitzway::app

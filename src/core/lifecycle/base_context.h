#pragma once

#include "engine/injection/context.h"

namespace glitzway::core {

/// A context that can announce its own start and end.
class BaseContext : public engine::Context {
public:
    using Context::Context;

    void SendStartSignal();
    void SendOnDestroySignal();
};

}  // namespace glitzway::core

#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/injection/command.h"

namespace glitzway::core {

/// A command with the console at hand. A subclass that overrides `Inject` calls the base's.
class GameCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override { inject(logger); }

    /// The name of the class, for its log lines.
    const std::string& Tag() const { return typeName(); }

protected:
    engine::Injected<engine::Logger> logger;
};

}  // namespace glitzway::core

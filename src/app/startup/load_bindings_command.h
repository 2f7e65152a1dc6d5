#pragma once

#include "engine/injection/command.h"

namespace glitzway::app {

/// Binds the providers that the database names, skipping a bad record, and then a Null provider to every optional
/// service that is still unbound. Nobody has to test a service for absence after this.
class LoadBindingsCommand : public engine::Command {
public:
    void Execute() override;

private:
    void LoadNullBindings();
};

}  // namespace glitzway::app

/*
 * Declares the one call that hands the runner's types to a registry.
 */
#pragma once

#include "engine/types/type_registry.h"

namespace glitzway::runner {

void RegisterRunnerTypes(engine::TypeRegistry& types);

}  // namespace glitzway::runner

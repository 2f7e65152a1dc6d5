#include "app/game_types.h"

#include "engine/types/type_registry.h"

namespace glitzway::app {

void RegisterGameTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace glitzway::app

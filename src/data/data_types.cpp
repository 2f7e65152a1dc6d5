/*
 * Registers the database initializer and the core player state's data and model as components with
 * the engine's type registry.
 */
#include "data/data_types.h"

#include "data/database/game_db_initializer.h"
#include "data/settings/core_player_state.h"
#include "engine/types/type_registry.h"

namespace glitzway::data {

void RegisterDataTypes(engine::TypeRegistry& types) {
    types.AddComponents<GameDbInitializer, CorePlayerStateData, CorePlayerStateModel>();
}

}  // namespace glitzway::data

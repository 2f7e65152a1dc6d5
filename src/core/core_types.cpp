/*
 * Makes this layer's components, settings asset and fallback service known to the engine's type
 * registry; a new component of the layer belongs in this list.
 */
#include "core/core_types.h"

#include "core/config/app_info.h"
#include "core/config/kesh_settings_data.h"
#include "core/helpers/shader_processor.h"
#include "core/kernel/game_application.h"
#include "core/kernel/game_initializer.h"
#include "core/logging/server_logger_provider.h"
#include "core/pool/object_pool.h"

namespace glitzway::core {

void RegisterCoreTypes(engine::TypeRegistry& types) {
    types.AddComponents<GameApplication, GameInitializer, ObjectPool, ServerLoggerProvider, ShaderProcessor,
                        TaskQueue>();
    types.AddAsset<KeshSettingsData>();
    // Listed with the interface it serves, which LoadBindingsCommand also pairs with it.
    types.AddBindable<NullAppInfoService, IAppInfo>();
}

}  // namespace glitzway::core

/*
 * Makes the developer tools known to the type registry, so that content can name the upload
 * helpers, debug panels, counters and cheats. It overrides nothing but RegisterTypes and so adds
 * no binding to either context.
 */
#include "app/bindings/layer_bindings.h"
#include "devtools/game/debug_level_stats.h"
#include "devtools/game/fame_test.h"
#include "devtools/game/game_debug_page.h"
#include "devtools/game/map_cheats.h"
#include "devtools/overlay/debug_panel.h"
#include "devtools/overlay/developer_tools.h"
#include "devtools/upload/upload_gld.h"
#include "engine/types/type_registry.h"

namespace glitzway::app {
namespace {

using namespace devtools;

class DevtoolsLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override {
        // A component left out of these lists cannot be named by content, even though its class is
        // still compiled in.
        types.AddComponents<UploadGLD, UploadInitializer, UploadConfig>();
        types.AddComponents<DebugCanvas, DebugButton, DebugDetailsView, DebugPanel>();
        types.AddComponents<ConsoleZefo, FpsCounterTxt, KeshDemo>();
        types.AddComponents<GameDebugPage, MapCheatManager, FameTest, DebugLevelStats>();
    }
};

}  // namespace

const LayerBindings& DevtoolsBindings() {
    static const DevtoolsLayer layer;
    return layer;
}

}  // namespace glitzway::app

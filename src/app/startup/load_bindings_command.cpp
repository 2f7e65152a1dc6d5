#include "app/startup/load_bindings_command.h"

#include "app/bindings/layer_bindings.h"
#include "util/logging/core_logger.h"

namespace glitzway::app {

void LoadBindingsCommand::Execute() {
    util::CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
    LoadNullBindings();
}

void LoadBindingsCommand::LoadNullBindings() {
    for (const LayerBindings* layer : AllLayers()) layer->LoadNullBindings(injectionBinder());
}

}  // namespace glitzway::app

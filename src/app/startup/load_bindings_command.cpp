#include "app/startup/load_bindings_command.h"

#include "app/bindings/layer_bindings.h"
#include "engine/types/json.h"
#include "util/logging/core_logger.h"

namespace glitzway::app {

void LoadBindingsCommand::Execute() {
    util::CoreLogger::LogDebug("LoadBindingsCommand", "Execute");
    for (const data::BindingData& binding : _keshConfigModel->GetBindings()) LoadBinding(binding);
    LoadNullBindings();
}

void LoadBindingsCommand::LoadBinding(const data::BindingData& binding) {
    try {
        injectionBinder().ConsumeBindings(engine::ToJsonText(std::vector{binding}));
        engine::LogInfo("BindingLoading - Successfully binded: {}", binding.ToString());
    } catch (const std::exception& error) {
        engine::LogInfo("BindingLoading - did not load binding: {}", binding.ToString());
        if (!dynamic_cast<const engine::InjectionError*>(&error)) engine::LogWarning("{}", error.what());
    }
}

void LoadBindingsCommand::LoadNullBindings() {
    for (const LayerBindings* layer : AllLayers()) layer->LoadNullBindings(injectionBinder());
}

}  // namespace glitzway::app

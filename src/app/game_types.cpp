/*
 * Passes the type registry and the kernel's service list to every layer, so a layer takes part in
 * both once `AllLayers` lists it. Utility and device types are registered ahead of the layers'.
 */
#include "app/game_types.h"

#include "app/bindings/layer_bindings.h"
#include "core/kernel/kernel_services.h"
#include "engine/base/statics.h"
#include "standin/device/device_stand_ins.h"
#include "util/util_types.h"

namespace glitzway::app {

void RegisterGameTypes(engine::TypeRegistry& types) {
    util::RegisterUtilTypes(types);
    standin::RegisterDeviceTypes(types);
    for (const LayerBindings* layer : AllLayers()) layer->RegisterTypes(types);
}

void DeclareKernelServices() {
    for (const LayerBindings* layer : AllLayers()) layer->DeclareKernelServices(engine::Static<core::KernelServices>());
}

}  // namespace glitzway::app

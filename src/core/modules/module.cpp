#include "core/modules/module.h"

#include "core/modules/module_container.h"
#include "core/services/service_resolver.h"

namespace glitzway::core {

void Module::Describe(engine::Fields& fields) {
    TaskFactory::Describe(fields);
    fields("loadingStage", loadingStage);
}

TaskPtr Module::GetInitializer(IModuleContainer& container) {
    _moduleContainer = container;
    _serviceResolver = container.serviceResolver();
    return FromEnumerableAction([self = engine::Ref(this)] { return self->ModuleInitializer(); });
}

}  // namespace glitzway::core

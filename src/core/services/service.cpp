#include "core/services/service.h"

#include "core/services/service_resolver.h"
#include "core/tasks/task_factory.h"

namespace glitzway::core {

TaskPtr MonoService::GetInitializer(IServiceResolver& resolver) {
    _taskFactory = resolver.taskFactory();
    return _taskFactory->FromEnumerableAction(
        [self = engine::Ref(this), resolver = engine::Ref(resolver)] { return self->InitService(*resolver); });
}

engine::Coroutine MonoService::InitService(IServiceResolver& /*resolver*/) {
    co_return;
}

TaskPtr NullService::GetInitializer(IServiceResolver& resolver) {
    return resolver.taskFactory().FromEnumerableAction(EnumerableAction::NullAction);
}

}  // namespace glitzway::core

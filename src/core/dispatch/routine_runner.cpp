#include "core/dispatch/routine_runner.h"

#include "engine/injection/context.h"

namespace glitzway::core {

void RoutineRunner::PostConstruct() {
    _host = engine::Context::Root()->contextView()->gameObject().AddComponent<RoutineRunnerBehaviour>();
}

engine::CoroutineHandle RoutineRunner::StartCoroutine(engine::Coroutine routine) {
    return _host->StartCoroutine(std::move(routine));
}

void RoutineRunner::StopCoroutine(const engine::CoroutineHandle& routine) {
    engine::Behaviour::StopCoroutine(routine);
}

}  // namespace glitzway::core

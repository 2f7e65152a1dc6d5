/*
 * Passes a behaviour's coroutine calls to the shared scheduler, naming itself as their host.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/statics.h"

namespace glitzway::engine {

CoroutineHandle Behaviour::StartCoroutine(Coroutine coroutine, std::string name) {
    return Static<CoroutineScheduler>().Start(*this, std::move(coroutine), std::move(name));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
    if (handle) handle->Stop();
}

void Behaviour::StopCoroutine(std::string_view name) {
    // An empty name would tell the scheduler to stop everything, so it is ignored here.
    if (!name.empty()) Static<CoroutineScheduler>().Stop(*this, name);
}

void Behaviour::StopAllCoroutines() {
    Static<CoroutineScheduler>().Stop(*this, {});
}

}  // namespace glitzway::engine

#include "core/lifecycle/base_context.h"

#include "core/lifecycle/lifecycle_signals.h"

namespace glitzway::core {

void BaseContext::SendStartSignal() {
    injectionBinder().GetInstance<StartSignal>()->Dispatch();
}

void BaseContext::SendOnDestroySignal() {
    injectionBinder().GetInstance<OnDestroySignal>()->Dispatch();
}

}  // namespace glitzway::core

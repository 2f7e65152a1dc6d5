/*
 * As each context is made, it hands its own binders and the kernel to every layer in turn, and the
 * layers fill them. The two constructors differ only in the call they make.
 */
#include "app/contexts/contexts.h"

#include "app/bindings/layer_bindings.h"
#include "core/kernel/game_application.h"

namespace glitzway::app {

MainContext::MainContext(engine::Behaviour& view) : BaseContext(view) {
    Wiring wiring(injectionBinder(), commandBinder(), *core::GameApplication::Instance());
    for (const LayerBindings* layer : AllLayers()) layer->BindMainContext(wiring);
}

GameContext::GameContext(engine::Behaviour& view) : BaseContext(view) {
    Wiring wiring(injectionBinder(), commandBinder(), *core::GameApplication::Instance());
    for (const LayerBindings* layer : AllLayers()) layer->BindGameContext(wiring);
}

}  // namespace glitzway::app

/*
 * Sets up a context's binders and registers views with it. The first context becomes the root, and
 * its shared binder serves those made after it.
 */
#include "engine/injection/context.h"

#include "engine/base/statics.h"
#include "engine/injection/view.h"

namespace glitzway::engine {
namespace {

struct RootContext {
    Ref<Context> context;
};

}  // namespace

Context::Context(Behaviour& contextView) : _contextView(contextView) {
    // `_shared` is initialised before this body runs, so the first context found no root and made
    // the shared binder.
    if (!Root()) Static<RootContext>().context = this;
    _injectionBinder.Bind<Context>().ToValue(*this);
    _injectionBinder.Bind<CommandBinder>().ToValue(_commandBinder);
}

Ref<Context> Context::Root() {
    return Static<RootContext>().context;
}

std::shared_ptr<InjectionBinder> Context::SharedBinder() {
    return Root() ? Root()->_shared : std::make_shared<InjectionBinder>();
}

void Context::AddView(View& view) {
    if (view.registeredWithContext()) return;
    view.FillFrom(*this);
    // Set before `PostConstruct`, so that the view can already use `context()` there.
    view._registeredWith = this;
    view.PostConstruct();
}

void Context::RemoveView(View& view) {
    // Ignores a view that is registered with another context.
    if (view._registeredWith == this) view._registeredWith = nullptr;
}

}  // namespace glitzway::engine

/*
 * Fills a view on loading and registers it on waking or, failing that, at its start.
 * `Context::AddView` calls `FillFrom` again, which does nothing for the same context but fills the
 * view anew from a different one.
 */
#include "engine/injection/view.h"

#include "engine/injection/context.h"

namespace glitzway::engine {

void View::OnLoaded() {
    if (Ref<Context> expected = ExpectedContext()) FillFrom(*expected);
}

void View::Awake() {
    if (Ref<Context> above = ContextAbove()) above->AddView(*this);
}

void View::Start() {
    if (registeredWithContext()) return;
    // Names the base version, so an override affects the early fill but not where the view
    // registers.
    if (Ref<Context> found = View::ExpectedContext()) found->AddView(*this);
}

void View::OnDestroy() {
    if (_registeredWith) _registeredWith->RemoveView(*this);
}

Ref<Context> View::ExpectedContext() const {
    Ref<Context> above = ContextAbove();
    return above ? above : Context::Root();
}

Ref<Context> View::ContextAbove() const {
    // Starts at the parent, so a context held by the view's own object is not found.
    Ref<Transform> parent = transform().parent();
    Ref<ContextView> holder = parent ? parent->gameObject().GetComponentInParent<ContextView>() : nullptr;
    return holder ? holder->context() : nullptr;
}

void View::FillFrom(Context& context) {
    if (_filledFrom == context) return;
    context.injectionBinder().Fill(*this);
    _filledFrom = context;
}

}  // namespace glitzway::engine

#pragma once

#include "engine/injection/command_binder.h"

namespace glitzway::core {

/// Begins a binding of `T` in place of any shared one.
template <class T>
engine::BindingBuilder<T> ReBind(engine::InjectionBinder& binder) {
    binder.crossContextBinder().Unbind<T>();
    return binder.Bind<T>();
}

/// The signal's command binding, new or not. Commands added to it come after those that it has.
template <class T>
engine::CommandBinding& SafeBind(engine::CommandBinder& binder) {
    engine::CommandBinding* existing = binder.GetBinding<T>();
    return existing ? *existing : binder.Bind<T>();
}

/// Makes `S` a singleton of this context, and the class that answers `T` in every context.
template <class T, class S>
void Wire(engine::InjectionBinder& binder) {
    binder.Bind<S>().ToSingleton();
    ReBind<T>(binder).CrossContext().template To<S>();
}

}  // namespace glitzway::core

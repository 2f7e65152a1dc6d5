#pragma once

#include "core/lifecycle/binder_extensions.h"
#include "data/database/record_checks.h"
#include "engine/base/log.h"

namespace glitzway::core {
class GameApplication;
}

namespace glitzway::app {

/// The rows of one context's binding table. "Shared" means that both contexts see the binding.
class Wiring {
public:
    Wiring(engine::InjectionBinder& binder, engine::CommandBinder& commands, core::GameApplication& kernel)
        : binder(binder), commands(commands), kernel(kernel) {}

    /// Each class is a shared singleton.
    template <class... Classes>
    void Share() {
        (KnowRows<Classes>(), ...);
        (binder.Bind<Classes>().CrossContext().ToSingleton(), ...);
    }

    /// One shared singleton answers all the keys.
    template <class Class, class... Keys>
    void ShareAs() {
        KnowRows<Class>();
        binder.Bind<Keys...>().CrossContext().template ToSingleton<Class>();
    }

    /// A new instance for every injection.
    template <class Class>
    void ShareTransient() {
        binder.Bind<Class>().CrossContext().To();
    }

    /// Without a value there is no binding.
    template <class Key>
    void ShareValue(engine::Ref<Key> value) {
        if (value) {
            binder.Bind<Key>().CrossContext().ToValue(*value);
        } else {
            engine::LogError("the kernel has no {} to bind", engine::ShortTypeName(typeid(Key)));
        }
    }

    /// A shared signal, and the commands that it runs in this context.
    template <class Signal, class... Commands>
    engine::CommandBinding& ShareSignal() {
        Share<Signal>();
        return Run<Signal, Commands...>();
    }

    /// Adds commands to a signal. One that is not bound yet becomes this context's own.
    template <class Signal, class... Commands>
    engine::CommandBinding& Run() {
        return core::SafeBind<Signal>(commands).template To<Commands...>();
    }

    engine::InjectionBinder& binder;
    engine::CommandBinder& commands;
    core::GameApplication& kernel;

private:
    /// A model's rows can be checked from the start, long before the model is first asked for and loads them.
    template <class Class>
    static void KnowRows() {
        if constexpr (data::RowModel<Class>) data::KnowRecord<typename Class::RecordType>();
    }
};

/// Makes `Null` the shared singleton of an optional service that nothing has bound.
template <class Service, class Null>
void LoadNullProvider(engine::InjectionBinder& binder) {
    if (binder.IsBound<Service>()) return;
    engine::LogInfo(
        "LoadBindingsCommand - no provider for {} loaded from kesh_config json bindings, loading null provider {}",
        engine::ShortTypeName(typeid(Service)), engine::ShortTypeName(typeid(Null)));
    binder.Bind<Service>().CrossContext().template ToSingleton<Null>();
}

}  // namespace glitzway::app

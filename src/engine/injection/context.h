#pragma once

#include <memory>

#include "engine/injection/command_binder.h"
#include "engine/injection/injection_binder.h"

namespace glitzway::engine {

class Behaviour;
class View;

/// A set of bindings, and the views that draw on it. The first context is the root; later ones share its cross-context
/// bindings. Each can inject its own `Context`, `InjectionBinder` and `CommandBinder`.
class Context : public Object {
public:
    explicit Context(Behaviour& contextView);

    /// Empty while there is no context.
    static Ref<Context> Root();

    InjectionBinder& injectionBinder() { return _injectionBinder; }
    CommandBinder& commandBinder() { return _commandBinder; }
    /// The behaviour that holds this context.
    Ref<Behaviour> contextView() const { return _contextView; }

    /// Injects the view, unless this context filled it when it was loaded, and calls its `PostConstruct`.
    void AddView(View& view);
    void RemoveView(View& view);

private:
    static std::shared_ptr<InjectionBinder> SharedBinder();

    Ref<Behaviour> _contextView;
    std::shared_ptr<InjectionBinder> _shared = SharedBinder();
    InjectionBinder _injectionBinder{_shared};
    CommandBinder _commandBinder{_injectionBinder};
};

/// Implemented by a behaviour that holds a context, so that the views below it can find that.
class ContextView {
public:
    virtual ~ContextView() = default;
    virtual Ref<Context> context() const = 0;
};

}  // namespace glitzway::engine

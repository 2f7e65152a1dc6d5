#pragma once

#include <any>
#include <utility>
#include <vector>

#include "engine/events/event.h"

namespace glitzway::engine {

/// What one dispatch of a signal offers to its commands.
using SignalArguments = std::vector<std::any>;

class SignalBase : public Object {
protected:
    friend class CommandBinder;

    Event<const SignalArguments&> _commands;
};

/// A named, injectable event: `struct CoinsChangedSignal : engine::Signal<int> {};`
///
/// Dispatching is synchronous. It calls the listeners, then the one-time listeners, and only then the bound commands,
/// so a command that answers at once finds every listener already told.
template <class... Args>
class Signal : public SignalBase {
    static_assert(sizeof...(Args) <= 2 && (!std::is_reference_v<Args> && ...), "a signal carries up to two values");

public:
    using Listener = Delegate<Args...>;

    /// A listener that is there already is not added again. Both answer the token by which a closure can be removed.
    Listener AddListener(const Listener& listener) { return AddUnique(_listeners, listener); }
    Listener AddOnce(const Listener& listener) { return AddUnique(_onceListeners, listener); }

    /// Removes a listener of either kind.
    void RemoveListener(const Listener& listener) {
        _listeners -= listener;
        _onceListeners -= listener;
    }

    /// Bound commands stay.
    void RemoveAllListeners() {
        _listeners.Clear();
        _onceListeners.Clear();
    }

    void Dispatch(Args... args) {
        Lifetime self = lifetime();  // A listener may drop the signal's owner.
        _listeners(args...);
        if (self.alive()) std::exchange(_onceListeners, {})(args...);
        if (self.alive() && !_commands.empty()) _commands(SignalArguments{std::any(args)...});
    }

private:
    using Listeners = Event<Args...>;

    static Listener AddUnique(Listeners& listeners, const Listener& listener) {
        if (!listeners.Contains(listener)) listeners += listener;
        return listener;
    }

    Listeners _listeners;
    Listeners _onceListeners;
};

}  // namespace glitzway::engine

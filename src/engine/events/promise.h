#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/events/event.h"

namespace glitzway::engine {

/// A result that arrives later, or a failure with a message. Copies share one outcome, and a new `Promise` is pending.
///
/// It settles once; later attempts are ignored. A listener added after that runs at once, so it makes no difference
/// whether the work finished inside the call that started it. It is harmless never to settle, or never to listen.
template <class... Values>
class Promise {
public:
    static Promise Resolved(Values... values) {
        Promise promise;
        promise.Resolve(std::move(values)...);
        return promise;
    }

    static Promise Rejected(std::string message) {
        Promise promise;
        promise.Reject(std::move(message));
        return promise;
    }

    void Resolve(Values... values) const {
        if (!isPending()) return;
        _state->values.emplace(values...);
        Listeners listeners = std::exchange(_state->listeners, {});
        listeners.resolved(values...);
        listeners.settled();
    }

    void Reject(std::string message) const {
        if (!isPending()) return;
        _state->failure = message;
        Listeners listeners = std::exchange(_state->listeners, {});
        listeners.rejected(message);
        listeners.settled();
    }

    Promise Then(const Delegate<Values...>& listener) const {
        Promise self = *this;  // The listener may replace the promise that it was called through.
        if (isPending()) _state->listeners.resolved += listener;
        if (isResolved()) std::apply(listener, *_state->values);
        return self;
    }

    Promise Catch(const Delegate<std::string>& listener) const {
        Promise self = *this;
        if (isPending()) _state->listeners.rejected += listener;
        if (isRejected()) listener(*_state->failure);
        return self;
    }

    /// Runs on either outcome, after the listeners of that outcome.
    Promise Finally(const Delegate<>& listener) const {
        Promise self = *this;
        if (isPending()) {
            _state->listeners.settled += listener;
        } else {
            listener();
        }
        return self;
    }

    bool isPending() const { return !isResolved() && !isRejected(); }
    bool isResolved() const { return _state->values.has_value(); }
    bool isRejected() const { return _state->failure.has_value(); }
    bool operator==(const Promise&) const = default;

    // There is no moved-from state: moving shares, as copying does.
    Promise() = default;
    Promise(const Promise&) = default;
    Promise& operator=(const Promise&) = default;

private:
    struct Listeners {
        Event<Values...> resolved;
        Event<std::string> rejected;
        Event<> settled;
    };

    struct State {
        std::optional<std::tuple<Values...>> values;
        std::optional<std::string> failure;
        Listeners listeners;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace glitzway::engine

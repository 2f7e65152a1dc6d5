#pragma once

#include <memory>
#include <vector>

#include "engine/events/delegate.h"

namespace glitzway::engine {

/// The list behind an `Event`. Copies and running dispatches share it until someone changes theirs.
class EventBase {
public:
    /// Both count only delegates that would still be called.
    bool empty() const { return size() == 0; }
    std::size_t size() const;
    void Clear();

protected:
    void Append(const DelegateBase& delegate);
    void RemoveLast(const DelegateBase& delegate);
    bool Holds(const DelegateBase& delegate) const;

    std::shared_ptr<std::vector<DelegateBase>> _delegates;

private:
    std::vector<DelegateBase>& OwnList();

    /// The list that the last change during a dispatch left to that dispatch. Once the dispatch is over, the next such
    /// change writes into it, so a handler that removes itself every frame allocates nothing.
    std::shared_ptr<std::vector<DelegateBase>> _spare;
};

/// Calls its delegates in the order they were added. Firing works on a snapshot and allocates nothing: a handler may
/// add, remove, fire again or destroy the event, and one that is removed meanwhile still runs this once. An exception
/// ends the firing and reaches the caller.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    explicit Event(const Handler& first) { Append(first); }

    /// Adds it even if it is there already. Answers the token by which a closure can be removed.
    Handler Add(Handler handler) {
        Append(handler);
        return handler;
    }
    /// Removes the last equal one, if any.
    void Remove(const Handler& handler) { RemoveLast(handler); }
    bool Contains(const Handler& handler) const { return Holds(handler); }

    void operator+=(const Handler& handler) { Append(handler); }
    void operator-=(const Handler& handler) { RemoveLast(handler); }
    /// Replaces all delegates by one, as a step chain does on entering a state.
    void Set(const Handler& only) {
        Clear();
        Append(only);
    }

    void operator()(Args... args) const {
        if (auto snapshot = _delegates) {
            for (const DelegateBase& delegate : *snapshot) Handler::Call(delegate, args...);
        }
    }
};

}  // namespace glitzway::engine

#pragma once

#include <memory>
#include <vector>

#include "engine/events/delegate.h"

namespace glitzway::engine {

/// The list behind an `Event`. Copies and running dispatches share it until someone changes theirs.
class EventBase {
public:
    EventBase() = default;
    /// A copy shares the list, but not the spare.
    EventBase(const EventBase& other) : _delegates(other._delegates) {}
    EventBase& operator=(const EventBase& other) {
        _delegates = other._delegates;
        return *this;
    }
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    /// Both count only delegates that would still be called.
    bool empty() const { return size() == 0; }
    std::size_t size() const;
    void Clear() { _delegates.reset(); }

protected:
    void Append(const DelegateBase& delegate);
    void RemoveLast(const DelegateBase& delegate);
    bool Holds(const DelegateBase& delegate) const;

    using List = std::shared_ptr<std::vector<DelegateBase>>;

    List _delegates;

private:
    /// The list to change. A spare that holds the last copy of a closure goes to `stale`, which the caller drops after
    /// its change, since that closure's destructor may come back to this event.
    std::vector<DelegateBase>& OwnList(List& stale);

    /// The list that the last change during a dispatch left to that dispatch. Once nobody else reads it, the next such
    /// change is written into it, so a handler that leaves its event every frame allocates nothing.
    List _spare;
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

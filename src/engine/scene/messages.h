#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

class GameObject;

/// Calls the described handler of that name on each of the object's components that has one, and answers whether any
/// did. Give a text as a `std::string`.
bool SendMessage(GameObject& object, std::string_view handler, const std::any& argument = {});

/// The same at the start of the next frame, for the active object of that name. With no receiver it is dropped.
void PostMessage(std::string objectName, std::string handler, std::any argument = {});
void DeliverPostedMessages();

/// A call that content wires up: "Path.Handler" or "Path.Handler(argument)". Without a path, the receiver is the
/// nearest that has the handler, from the calling object upwards.
struct SceneCall {
    Ref<Object> target;
    std::string handler;
    std::any argument;

    /// Passes on what the event carries unless the call has an argument of its own. A dead target is skipped.
    void operator()(const std::any& carried = {}) const;
};

template <>
struct Codec<SceneCall> {
    static void Read(SceneCall& call, const Json& json, const Reader& reader);
    static void Relink(SceneCall& call, const Relinker& relink);
};

/// A field that is an event: content gives it one `SceneCall` or a list, which run before the listeners added by code.
/// A copy takes only the calls.
template <class... Args>
class SceneEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1, "a handler takes at most one argument");

public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : Event<Args...>(), _calls(other._calls) {}
    SceneEvent(SceneEvent&&) noexcept = default;
    SceneEvent& operator=(SceneEvent&&) noexcept = default;
    SceneEvent& operator=(const SceneEvent& other) {
        _calls = other._calls;
        return *this;
    }

    bool empty() const { return _calls.empty() && Event<Args...>::empty(); }

    void operator()(Args... args) const {
        Event<Args...> listeners = *this;
        for (const SceneCall& call : std::vector(_calls)) call(args...);
        listeners(args...);
    }

private:
    friend struct Codec<SceneEvent>;

    std::vector<SceneCall> _calls;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    static void Read(SceneEvent<Args...>& event, const Json& json, const Reader& reader) {
        if (detail::IsText(json)) return Codec<SceneCall>::Read(event._calls.emplace_back(), json, reader);
        Codec<std::vector<SceneCall>>::Read(event._calls, json, reader);
    }
    static void Relink(SceneEvent<Args...>& event, const Relinker& relink) { RelinkValue(event._calls, relink); }
};

}  // namespace glitzway::engine

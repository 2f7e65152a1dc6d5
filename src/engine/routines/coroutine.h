#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace glitzway::engine {

/// Work that goes on by itself and that a coroutine can wait for: a scene load, a web request, another coroutine.
class Operation {
public:
    virtual ~Operation() = default;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const { return isDone() ? 1.f : 0.f; }
};

struct NextFrame {};
struct Frames {
    int count;
};
/// Of game time, which stands still at time scale 0.
struct Seconds {
    float amount;
};
struct UnscaledSeconds {
    float amount;
};
/// Yielded at the end of a frame, it means the end of the next.
struct EndOfFrame {};

class Coroutine;

/// When a coroutine wants its next step. A nested coroutine runs to its end first.
using Wait =
    std::variant<NextFrame, Frames, Seconds, UnscaledSeconds, EndOfFrame, Coroutine, std::shared_ptr<const Operation>>;

/// A function that runs in steps: `co_yield Seconds{1.f};`. Calling it runs nothing. Start it on a `Behaviour`, or step
/// it by hand. Copies share one execution, which ends when the last of them goes.
///
/// - Take arguments by value: the caller's are gone by the second step. For the same reason a capturing lambda is
///   never a coroutine.
/// - g++ 12 silently destroys twice an aggregate or closure that owns something and is built inside a `co_yield`
///   expression, as in `co_yield Send(Request{url})`. Build it in a named local first.
class Coroutine {
public:
    struct promise_type;

    /// One that has already ended.
    Coroutine() = default;
    Coroutine(const Coroutine& other);
    Coroutine& operator=(Coroutine other) noexcept;
    ~Coroutine();

    /// Runs up to the next `co_yield` and answers true, or to the end and answers false. An exception that leaves the
    /// body ends the coroutine and is thrown on from here. The body may drop this very handle.
    bool Step();
    /// What the last step yielded.
    const Wait& current() const;
    bool isDone() const;
    bool operator==(const Coroutine&) const = default;

private:
    explicit Coroutine(promise_type& promise);

    promise_type* _promise = nullptr;
};

struct Coroutine::promise_type {
    Coroutine get_return_object() { return Coroutine(*this); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() { current = NextFrame{}; }
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always yield_value(const Wait& wait) {
        current = wait;
        return {};
    }

    // Declared so that this is no aggregate, which the compiler would try to fill from the coroutine's arguments.
    promise_type() {}

    Wait current;
    std::exception_ptr failure;
    int handles = 0;
    bool stepping = false;
};

}  // namespace glitzway::engine

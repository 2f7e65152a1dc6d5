/*
 * Counts the handles to a coroutine in its promise, which lives inside the frame, and destroys the
 * frame with the last handle.
 */
#include "engine/routines/coroutine.h"

#include <stdexcept>

namespace glitzway::engine {
namespace {

auto FrameOf(Coroutine::promise_type& promise) {
    return std::coroutine_handle<Coroutine::promise_type>::from_promise(promise);
}

}  // namespace

Coroutine::Coroutine(promise_type& promise) : _promise(&promise) {
    ++promise.handles;
}

Coroutine::Coroutine(const Coroutine& other) : _promise(other._promise) {
    if (_promise) ++_promise->handles;
}

// The copy is counted before the old execution is let go, so assigning a handle to itself destroys
// nothing.
Coroutine& Coroutine::operator=(Coroutine other) noexcept {
    std::swap(_promise, other._promise);
    return *this;
}

Coroutine::~Coroutine() {
    if (_promise && --_promise->handles == 0) FrameOf(*_promise).destroy();
}

bool Coroutine::Step() {
    if (isDone()) return false;
    // Keeps the frame alive if the body drops the handle being stepped; from here on only `self`
    // is used.
    Coroutine self = *this;
    promise_type& promise = *self._promise;
    if (promise.stepping) throw std::logic_error("a coroutine cannot step itself");

    promise.stepping = true;
    FrameOf(promise).resume();
    promise.stepping = false;
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
    return !self.isDone();
}

const Wait& Coroutine::current() const {
    static const Wait kNothing;
    return _promise ? _promise->current : kNothing;
}

bool Coroutine::isDone() const {
    // `done()` may only be asked of a suspended coroutine, so one in mid-step counts as
    // unfinished.
    return !_promise || (!_promise->stepping && FrameOf(*_promise).done());
}

}  // namespace glitzway::engine

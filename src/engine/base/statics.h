#pragma once

#include <functional>

namespace glitzway::engine {

namespace detail {
template <class T>
inline constinit T* staticInstance = nullptr;

void OnStaticsReset(std::function<void()> destroy);
}  // namespace detail

/// The one `T` of the running engine: made on first use, destroyed with the engine, newest first. All state that would
/// otherwise be a global lives in one, so that the game can be booted many times in one process.
template <class T>
T& Static() {
    if (!detail::staticInstance<T>) [[unlikely]] {
        detail::staticInstance<T> = new T();
        detail::OnStaticsReset([] {
            delete detail::staticInstance<T>;
            detail::staticInstance<T> = nullptr;
        });
    }
    return *detail::staticInstance<T>;
}

/// The `T` if anything has used it yet, so that an idle system need not be made just to be stepped.
template <class T>
T* ExistingStatic() {
    return detail::staticInstance<T>;
}

/// Destroys every static. `Engine` calls this as it starts and as it ends.
void ResetStatics();

}  // namespace glitzway::engine

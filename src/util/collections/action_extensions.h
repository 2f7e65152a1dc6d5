#pragma once

#include <utility>

namespace glitzway::util::ActionExtensions {

/// Calls a callback that may be missing. An `engine::Delegate` does this by itself.
template <class Callback, class... Args>
void SafeFire(const Callback& callback, Args&&... arguments) {
    if (callback) callback(std::forward<Args>(arguments)...);
}

}  // namespace glitzway::util::ActionExtensions

#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "util/logging/core_logger.h"

namespace glitzway::util {

template <class T>
using WeakReference = std::weak_ptr<T>;

/// Callbacks that are called only for as long as someone else keeps them alive.
template <std::invocable TDelegate>
class WeakDelegateEvent {
public:
    void Add(const std::shared_ptr<TDelegate>& callback) { _callbacks.push_back(callback); }

    void Remove(const std::shared_ptr<TDelegate>& callback) {
        std::erase_if(_callbacks, [&](const auto& weak) { return weak.lock() == callback; });
    }

    void Invoke() {
        Remove(nullptr);
        for (const auto& weak : std::vector(_callbacks)) {
            std::shared_ptr<TDelegate> callback = weak.lock();
            if (!callback) continue;
            CoreLogger::LogInfo(fmt::format("calling delegate {}", fmt::ptr(callback.get())));
            (*callback)();
        }
    }

private:
    std::vector<WeakReference<TDelegate>> _callbacks;
};

}  // namespace glitzway::util

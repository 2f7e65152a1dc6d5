#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/logging/core_logger.h"

namespace glitzway::util {

struct AssertionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace Debugger {

/// Logs an error and throws `AssertionError` when the condition fails, in every kind of build.
inline void Assert(bool condition, std::string_view log) {
    if (condition) return;
    CoreLogger::LogError(log);
    throw AssertionError(std::string(log));
}

}  // namespace Debugger
}  // namespace glitzway::util

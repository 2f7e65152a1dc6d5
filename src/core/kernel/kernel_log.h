#pragma once

#include <fmt/format.h>

#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

/// Formats a message and logs it under the kernel's logger module.
namespace glitzway::core::KernelLog {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    util::CoreLogger::LogInfo(util::LoggerModules::GameApplication(),
                              fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
    util::CoreLogger::LogDebug(util::LoggerModules::GameApplication(),
                               fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    util::CoreLogger::LogWarning(util::LoggerModules::GameApplication(),
                                 fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    util::CoreLogger::LogError(util::LoggerModules::GameApplication(),
                               fmt::format(format, std::forward<Args>(arguments)...));
}

inline void Critical(std::string_view message) {
    util::CoreLogger::LogCritical(util::LoggerModules::GameApplication(), message);
}

}  // namespace glitzway::core::KernelLog

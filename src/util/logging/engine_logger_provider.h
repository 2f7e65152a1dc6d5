#pragma once

#include <string>

#include "engine/base/log.h"
#include "util/logging/core_logger.h"

namespace glitzway::util {

/// The time stamp of a log line, wherever the line goes: the engine's wall clock since it started, in the shortest
/// text that reads back as the same number ("12.5").
std::string LogTimeStamp();

/// The provider that the logger starts with: one line of the engine's console for each message.
class EngineLoggerProvider : public CoreLogger::ILoggerProvider {
public:
    Handler LogTrace() override { return ToConsole("Trace", engine::LogLevel::Info); }
    Handler LogInfo() override { return ToConsole("Info", engine::LogLevel::Info); }
    Handler LogDebug() override { return ToConsole("Debug", engine::LogLevel::Info); }
    Handler LogNotice() override { return ToConsole("Notice", engine::LogLevel::Info); }
    Handler LogWarning() override { return ToConsole("Warning", engine::LogLevel::Warning); }
    Handler LogError() override { return ToConsole("Error", engine::LogLevel::Error); }
    Handler LogCritical() override { return ToConsole("Critical", engine::LogLevel::Error); }

private:
    static Handler ToConsole(std::string_view severity, engine::LogLevel level);
};

}  // namespace glitzway::util

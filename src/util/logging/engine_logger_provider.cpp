/*
 * Formats each log message as one console line with time, severity, module and text.
 */
#include "util/logging/engine_logger_provider.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/base/time.h"

namespace glitzway::util {

std::string LogTimeStamp() {
    return engine::NumberText(engine::Time::realtimeSinceStartup());
}

EngineLoggerProvider::Handler EngineLoggerProvider::ToConsole(std::string_view severity, engine::LogLevel level) {
    // Everything is captured by value because the handler outlives this call. The severity is only
    // a view, so its text must live as long, as a string literal does.
    return [=](std::string_view module, std::string_view message) {
        engine::Console().Write(
            level, fmt::format("{}:{}:                  {}:{}", LogTimeStamp(), severity, module, message));
    };
}

}  // namespace glitzway::util

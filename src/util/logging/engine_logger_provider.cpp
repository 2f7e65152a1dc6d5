#include "util/logging/engine_logger_provider.h"

#include <fmt/format.h>

#include "engine/base/time.h"

namespace glitzway::util {

EngineLoggerProvider::Handler EngineLoggerProvider::ToConsole(std::string_view severity, engine::LogLevel level) {
    return [=](std::string_view module, std::string_view message) {
        engine::Console().Write(level, fmt::format("{:.3f}:{}:                  {}:{}",
                                                   engine::Time::realtimeSinceStartup(), severity, module, message));
    };
}

}  // namespace glitzway::util

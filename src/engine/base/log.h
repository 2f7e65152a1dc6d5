#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/base/object.h"

namespace glitzway::engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's console. Lines at or above its filter go to one replaceable handler, which is stderr at first.
class Logger : public Object {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    Logger();

    void Write(LogLevel level, std::string_view line) const;
    /// These write "tag: message".
    void Log(std::string_view tag, std::string_view message) const;
    void LogWarning(std::string_view tag, std::string_view message) const;
    void LogError(std::string_view tag, std::string_view message) const;

    /// Answers the handler that it replaces, for the new one to pass lines on to.
    Handler SetHandler(Handler handler);
    LogLevel filter() const { return _filter; }
    void SetFilter(LogLevel lowest) { _filter = lowest; }

    /// From inside a catch block: logs the exception as one that nothing handled, and remembers it.
    void ReportUncaught(std::string_view where);
    /// The first few such reports since the last call. Tests and the drive tool fail on any.
    std::vector<std::string> TakeUncaught();

private:
    void WriteTagged(LogLevel level, std::string_view tag, std::string_view message) const;

    Handler _handler;
    LogLevel _filter = LogLevel::Info;
    std::vector<std::string> _uncaught;
};

Logger& Console();
std::string_view LevelName(LogLevel level);

namespace detail {
void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::LogFormatted(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::LogFormatted(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
    detail::LogFormatted(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

/// Marks a call from the engine into game code for as long as it lasts. `Guarded` and `Component::Guard` make one.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    /// Whether game code runs because the engine called it (a step, a tap, a routine, a scene's load or the quit),
    /// rather than because a host such as a test called it between steps.
    static bool inCallback();
};

/// Calls into game code from the engine: an exception is reported under `where`, and the frame goes on.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    const CallbackScope scope;
    try {
        call();
    } catch (...) {
        Console().ReportUncaught(where);
    }
}

}  // namespace glitzway::engine

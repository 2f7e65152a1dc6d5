/*
 * Sends log lines, and the exceptions that game code lets escape, to one replaceable handler. The
 * tagged methods and the formatting helper check the filter before they build a string, then go
 * through `Write`, which checks it again for direct callers. The logger and the depth of nested
 * callbacks are engine statics, so both start afresh after a reset.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

constexpr std::size_t kUncaughtKept = 16;

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception in flight to learn its type, so this may run only while one is
        // being handled; otherwise `throw;` ends the process.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void WriteToStderr(LogLevel level, std::string_view line) {
    std::fputs(fmt::format("[{}] {}\n", LevelName(level), line).c_str(), stderr);
}

}  // namespace

Logger::Logger() : _handler(WriteToStderr) {}

void Logger::Write(LogLevel level, std::string_view line) const {
    if (level >= _filter && _handler) _handler(level, line);
}

void Logger::WriteTagged(LogLevel level, std::string_view tag, std::string_view message) const {
    if (level >= _filter) Write(level, fmt::format("{}: {}", tag, message));
}

void Logger::Log(std::string_view tag, std::string_view message) const {
    WriteTagged(LogLevel::Info, tag, message);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) const {
    WriteTagged(LogLevel::Warning, tag, message);
}

void Logger::LogError(std::string_view tag, std::string_view message) const {
    WriteTagged(LogLevel::Error, tag, message);
}

Logger::Handler Logger::SetHandler(Handler handler) {
    return std::exchange(_handler, std::move(handler));
}

void Logger::ReportUncaught(std::string_view where) {
    std::string report = fmt::format("{}: {}", where, CurrentExceptionText());
    // Bounded so that a failure repeated every frame cannot grow the list without end: a 17th
    // report still goes to `Write` but is not kept.
    if (_uncaught.size() < kUncaughtKept) _uncaught.push_back(report);
    Write(LogLevel::Exception, report);
}

std::vector<std::string> Logger::TakeUncaught() {
    return std::exchange(_uncaught, {});
}

namespace {
struct CallbackDepth {
    int depth = 0;
};
}  // namespace

CallbackScope::CallbackScope() {
    ++Static<CallbackDepth>().depth;
}

CallbackScope::~CallbackScope() {
    // An engine that ended inside the call took the count with it.
    if (CallbackDepth* callbacks = ExistingStatic<CallbackDepth>()) --callbacks->depth;
}

bool CallbackScope::inCallback() {
    // Looks without creating, so asking leaves no static behind; no counter means that no callback
    // has begun since the last reset.
    const CallbackDepth* callbacks = ExistingStatic<CallbackDepth>();
    return callbacks && callbacks->depth > 0;
}

Logger& Console() {
    return Static<Logger>();
}

std::string_view LevelName(LogLevel level) {
    // Indexed by the value of `LogLevel`, so the two orders must match and a new level needs a
    // name here.
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    return kNames[static_cast<int>(level)];
}

void detail::LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    if (level >= Console().filter()) Console().Write(level, fmt::vformat(format, arguments));
}

}  // namespace glitzway::engine

#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The framework's logger. A message has a severity and a module, and reaches the current provider when the module's
/// threshold lets it through. Trace always passes; Info and Debug also need `Enabled`.
namespace glitzway::util::CoreLogger {

namespace Severity {
inline constexpr int Trace = 100;
inline constexpr int Info = 200;
inline constexpr int Debug = 300;
inline constexpr int Notice = 400;
inline constexpr int Warning = 500;
inline constexpr int Error = 600;
inline constexpr int Critical = 700;

/// Names are case-sensitive, and anything else is Trace.
int ParseSeverity(std::string_view severity);
}  // namespace Severity

inline constexpr int MaxModules = 100;
inline constexpr std::string_view DefaultModuleName = "Default";

/// A module's index, as `RegisterModule` gave it, or its name. An unregistered name has the default module's threshold.
using ModuleKey = std::variant<int, std::string_view>;

/// Where the messages go. Its handlers are read once, when it is installed.
class ILoggerProvider {
public:
    using Handler = std::function<void(std::string_view module, std::string_view message)>;

    virtual ~ILoggerProvider() = default;
    virtual Handler LogTrace() = 0;
    virtual Handler LogInfo() = 0;
    virtual Handler LogDebug() = 0;
    virtual Handler LogNotice() = 0;
    virtual Handler LogWarning() = 0;
    virtual Handler LogError() = 0;
    virtual Handler LogCritical() = 0;
};

bool Enabled();
void SetEnabled(bool enabled);

std::shared_ptr<ILoggerProvider> Provider();
void SetProvider(std::shared_ptr<ILoggerProvider> provider);

/// The registered names in order of index, the default module first.
std::vector<std::string> Modules();
/// Answers the module's index, or the default module's when the table is full.
int RegisterModule(std::string_view moduleName);
/// A module that already exists keeps its threshold.
int RegisterModule(std::string_view moduleName, int defaultThreshold);

int GetThreshold(ModuleKey module);
/// Registers a name that is new.
void SetThreshold(ModuleKey module, int threshold);
void SetThreshold(int threshold);

void LogTrace(ModuleKey module, std::string_view message);
void LogInfo(ModuleKey module, std::string_view message);
void LogDebug(ModuleKey module, std::string_view message);
void LogNotice(ModuleKey module, std::string_view message);
void LogWarning(ModuleKey module, std::string_view message);
void LogError(ModuleKey module, std::string_view message);
void LogCritical(ModuleKey module, std::string_view message);

void LogTrace(std::string_view message);
void LogInfo(std::string_view message);
void LogDebug(std::string_view message);
void LogNotice(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogCritical(std::string_view message);

/// Goes out as an Error, a Warning or, below that, a Debug message.
void Log(int severity, ModuleKey module, std::string_view message);
void Log(std::string_view module, const std::exception& error);

}  // namespace glitzway::util::CoreLogger

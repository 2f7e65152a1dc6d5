/*
 * Filters log messages by severity and module and passes the rest to the handlers of the installed
 * provider. The module table, the on/off flag and the handlers live in one LoggerState that all
 * functions reach through State. Every logging function ends in Write, which resolves the module
 * key, applies the filters and calls the handler. Registering a module logs as well, so provider
 * code can run in the middle of RegisterModule.
 */
#include "util/logging/core_logger.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/base/statics.h"
#include "util/logging/engine_logger_provider.h"

namespace glitzway::util::CoreLogger {
namespace {

// The constructor adds this module first, so index 0 always exists. Unknown names and
// registrations beyond the limit fall back on it.
constexpr int kDefaultModule = 0;
// Used as a name without being registered here. Logging under it only looks the name up, so a
// message from RegisterModule does not itself register anything.
constexpr std::string_view kOwnModule = "Logger";
// Severities start at 100 and go up by this step, so severity / 100 - 1 is an index into the names
// and the handlers: Warning, 500, is at 4.
constexpr int kSeverityStep = 100;
// The order must match the Severity constants and the handler list in Install.
constexpr std::array<std::string_view, 7> kSeverityNames{"Trace",   "Info",  "Debug",   "Notice",
                                                         "Warning", "Error", "Critical"};

struct Module {
    std::string Name;
    // The lowest severity that passes. 0 lies below all of them and holds nothing back.
    int Threshold = 0;
};

struct LoggerState {
    LoggerState() {
        modules.reserve(MaxModules);  // A handler may register a module while it holds another's name.
        modules.push_back({std::string(DefaultModuleName)});
        Install(std::make_shared<EngineLoggerProvider>());
    }

    // The provider must not be null, as its handlers are fetched at once.
    void Install(std::shared_ptr<ILoggerProvider> next) {
        provider = std::move(next);
        handlers = {provider->LogTrace(),   provider->LogInfo(),  provider->LogDebug(),   provider->LogNotice(),
                    provider->LogWarning(), provider->LogError(), provider->LogCritical()};
    }

    std::optional<int> IndexOf(std::string_view name) const {
        auto found = std::ranges::find(modules, name, &Module::Name);
        if (found == modules.end()) return std::nullopt;
        return static_cast<int>(found - modules.begin());
    }

    Module& Find(ModuleKey key) {
        // An index outside the table throws std::out_of_range, whereas an unknown name quietly
        // gets the default module.
        if (const int* index = std::get_if<int>(&key)) return modules.at(*index);
        return modules[IndexOf(std::get<std::string_view>(key)).value_or(kDefaultModule)];
    }

    bool enabled = false;
    std::vector<Module> modules;
    std::shared_ptr<ILoggerProvider> provider;
    std::array<ILoggerProvider::Handler, kSeverityNames.size()> handlers;
};

LoggerState& State() {
    return engine::Static<LoggerState>();
}

void Write(int severity, ModuleKey key, std::string_view message) {
    LoggerState& state = State();
    // The flag starts out false, so Info and Debug are silent until SetEnabled(true). The other
    // severities ignore it.
    if (!state.enabled && (severity == Severity::Info || severity == Severity::Debug)) return;
    const Module& module = state.Find(key);
    // With a threshold of 500 a Notice (400) is dropped and a Warning (500) passes.
    if (severity != Severity::Trace && module.Threshold > severity) return;

    // The handler is given the caller's own name, even an unregistered one that was filtered by
    // the default module's threshold. For an index it gets the registered name.
    const auto* givenName = std::get_if<std::string_view>(&key);
    // A copy, because a handler may install another provider.
    ILoggerProvider::Handler handler = state.handlers[severity / kSeverityStep - 1];
    handler(givenName ? *givenName : module.Name, message);
}

}  // namespace

int Severity::ParseSeverity(std::string_view severity) {
    auto found = std::ranges::find(kSeverityNames, severity);
    if (found == kSeverityNames.end()) return Trace;
    // "Warning" is at position 4 and gives 100 + 4 * 100 = 500.
    return Trace + static_cast<int>(found - kSeverityNames.begin()) * kSeverityStep;
}

bool Enabled() {
    return State().enabled;
}

void SetEnabled(bool enabled) {
    State().enabled = enabled;
}

std::shared_ptr<ILoggerProvider> Provider() {
    return State().provider;
}

void SetProvider(std::shared_ptr<ILoggerProvider> provider) {
    State().Install(std::move(provider));
}

std::vector<std::string> Modules() {
    std::vector<std::string> names;
    for (const Module& module : State().modules) names.push_back(module.Name);
    return names;
}

int RegisterModule(std::string_view moduleName) {
    // The default module's threshold is copied at this moment; changing it later does not affect
    // modules that are already registered.
    return RegisterModule(moduleName, GetThreshold(kDefaultModule));
}

int RegisterModule(std::string_view moduleName, int defaultThreshold) {
    LoggerState& state = State();
    if (std::optional<int> known = state.IndexOf(moduleName)) return *known;

    int index = static_cast<int>(state.modules.size());
    // The limit counts the default module, which leaves room for 99 others. It also keeps the
    // table within its reserved capacity, so references to entries stay valid.
    if (index == MaxModules) {
        LogWarning(kOwnModule, fmt::format("unable to register module {} - too many modules already!", moduleName));
        return kDefaultModule;
    }
    state.modules.push_back({std::string(moduleName), defaultThreshold});
    // Logged only once the entry is in the table and its index is fixed, so a handler that
    // registers modules in turn finds a consistent state.
    LogDebug(kOwnModule, fmt::format("module {} registered as {}", moduleName, index));
    return index;
}

int GetThreshold(ModuleKey module) {
    return State().Find(module).Threshold;
}

void SetThreshold(ModuleKey module, int threshold) {
    // Registering comes first because Find would resolve a new name to the default module and
    // change that one's threshold instead.
    if (const auto* name = std::get_if<std::string_view>(&module)) module = RegisterModule(*name);
    State().Find(module).Threshold = threshold;
}

void SetThreshold(int threshold) {
    // Affects the default module alone; the others keep their own thresholds.
    SetThreshold(kDefaultModule, threshold);
}

void LogTrace(ModuleKey module, std::string_view message) {
    Write(Severity::Trace, module, message);
}

void LogInfo(ModuleKey module, std::string_view message) {
    Write(Severity::Info, module, message);
}

void LogDebug(ModuleKey module, std::string_view message) {
    Write(Severity::Debug, module, message);
}

void LogNotice(ModuleKey module, std::string_view message) {
    Write(Severity::Notice, module, message);
}

void LogWarning(ModuleKey module, std::string_view message) {
    Write(Severity::Warning, module, message);
}

void LogError(ModuleKey module, std::string_view message) {
    Write(Severity::Error, module, message);
}

void LogCritical(ModuleKey module, std::string_view message) {
    Write(Severity::Critical, module, message);
}

void LogTrace(std::string_view message) {
    LogTrace(kDefaultModule, message);
}

void LogInfo(std::string_view message) {
    LogInfo(kDefaultModule, message);
}

void LogDebug(std::string_view message) {
    LogDebug(kDefaultModule, message);
}

void LogNotice(std::string_view message) {
    LogNotice(kDefaultModule, message);
}

void LogWarning(std::string_view message) {
    LogWarning(kDefaultModule, message);
}

void LogError(std::string_view message) {
    LogError(kDefaultModule, message);
}

void LogCritical(std::string_view message) {
    LogCritical(kDefaultModule, message);
}

void Log(int severity, ModuleKey module, std::string_view message) {
    // Critical also goes out as an Error, and Notice as a Debug message, which then depends on the
    // Enabled flag.
    if (severity >= Severity::Error) return LogError(module, message);
    if (severity >= Severity::Warning) return LogWarning(module, message);
    LogDebug(module, message);
}

void Log(std::string_view module, const std::exception& error) {
    LogError(module, error.what());
}

}  // namespace glitzway::util::CoreLogger

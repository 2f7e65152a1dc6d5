#include "core/logging/logger_configuration.h"

#include "core/config/framework_config.h"
#include "core/kernel/kernel_log.h"

namespace glitzway::core {

namespace CoreLogger = util::CoreLogger;

void ApplyLoggerConfiguration() {
    util::DataHandle config = GetConfiguration("logger");
    if (config.IsNull()) return;

    auto severityOf = [](const util::DataHandle& name) {
        return CoreLogger::Severity::ParseSeverity(name.As<std::string>());
    };
    int common = config.ContainsKey("Default") ? severityOf(config["Default"]) : 0;
    KernelLog::Debug("/////////////////////////// setting logger thresholds ////////////////////////");
    for (const std::string& module : CoreLogger::Modules()) CoreLogger::SetThreshold(module, common);
    for (const auto& [module, severity] : config.GetDataPairs()) CoreLogger::SetThreshold(module, severityOf(severity));
}

}  // namespace glitzway::core

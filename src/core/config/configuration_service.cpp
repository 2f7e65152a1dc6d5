/*
 * Takes the connection tree once, in PostConstruct, and answers each lookup from it, testing for a
 * null tree before asking for the key.
 */
#include "core/config/configuration_service.h"

#include "core/config/framework_config.h"

namespace glitzway::core {

void ConfigurationService::PostConstruct() {
    _connConfig = GetConfiguration("connection");
}

std::string ConfigurationService::GetConfigParam(const std::string& key) const {
    if (_connConfig.IsNull() || !_connConfig.ContainsKey(key)) return "N/A";
    return _connConfig[key].As<std::string>();
}

}  // namespace glitzway::core

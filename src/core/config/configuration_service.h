#pragma once

#include <string>

#include "engine/injection/injectable.h"
#include "util/elements/data_element.h"

namespace glitzway::core {

/// Reads the "connection" configuration. Whatever is missing reads as "N/A".
class ConfigurationService : public engine::Injectable {
public:
    void PostConstruct() override;

    std::string GetServerUrl() const { return GetConfigParam("server"); }
    std::string GetConfigParam(const std::string& key) const;

private:
    util::DataHandle _connConfig;
};

}  // namespace glitzway::core

#include "monetization/bridge/support/ovra_local_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {

using engine::Json;

OvraLocalConfig::OvraLocalConfig(std::string_view json)
    : _ovraConfig(std::make_shared<Json>(OvraUtils::ParseObject(json))) {
    if (_ovraConfig->is_null()) engine::LogError("failed to parse local config json.");
}

std::string OvraLocalConfig::GetString(Path path, std::string fallback) const {
    const Json* value = Get(path);
    return value && value->is_string() ? value->get<std::string>() : std::move(fallback);
}

std::int64_t OvraLocalConfig::GetLong(Path path, std::int64_t fallback) const {
    const Json* value = Get(path);
    return value && value->is_number_integer() ? value->get<std::int64_t>() : fallback;
}

bool OvraLocalConfig::GetBool(Path path, bool fallback) const {
    const Json* value = Get(path);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

const Json* OvraLocalConfig::GetArray(Path path) const {
    const Json* value = Get(path);
    return value && value->is_array() ? value : nullptr;
}

const Json* OvraLocalConfig::Get(Path path) const {
    const Json* value = _ovraConfig.get();
    for (std::string_view key : path) {
        if (!value || !value->contains(key)) return nullptr;
        value = &*value->find(key);
    }
    return value;
}

}  // namespace glitzway::monetization

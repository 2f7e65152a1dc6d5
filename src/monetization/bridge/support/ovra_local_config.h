#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/types/json_text.h"

namespace glitzway::monetization {

/// Looks up the SDK's configuration by key path. A value of any other JSON type than the one asked for is not found.
class OvraLocalConfig {
public:
    using Path = std::initializer_list<std::string_view>;

    OvraLocalConfig() = default;
    /// A text that is no JSON object is logged, and nothing is found in it.
    explicit OvraLocalConfig(std::string_view json);

    std::string GetString(Path path, std::string fallback) const;
    std::int64_t GetLong(Path path, std::int64_t fallback) const;
    bool GetBool(Path path, bool fallback) const;
    /// These two answer null for what is not found.
    const engine::Json* GetArray(Path path) const;
    const engine::Json* Get(Path path) const;

private:
    std::shared_ptr<const engine::Json> _ovraConfig;
};

}  // namespace glitzway::monetization

#pragma once

#include "data/database/table_rows.h"
#include "data/models/config_model.h"

namespace glitzway::data {

struct GeneralParameterConfigData : ConfigRow<GeneralParameterConfigData> {
    static constexpr std::string_view GetTableName() { return "general_parameter_config"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    std::string id;
    /// "string", "int", "float" or "bool".
    std::string type;
    std::string value;
    /// For whoever edits the table.
    std::string description;
};

/// Tunable named values. A parameter that is missing, of another type or unreadable gives the caller's default.
class GeneralParameterConfigModel : public ConfigModel<GeneralParameterConfigData> {
public:
    std::string GetString(std::string_view id, std::string_view defaultValue) const;
    int GetInt(std::string_view id, int defaultValue) const;
    float GetFloat(std::string_view id, float defaultValue) const;
    bool GetBool(std::string_view id, bool defaultValue) const;

private:
    std::optional<std::string_view> ValueOf(std::string_view getter, std::string_view id, std::string_view type) const;
};

}  // namespace glitzway::data

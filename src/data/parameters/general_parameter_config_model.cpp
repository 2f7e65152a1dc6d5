/*
 * Looks up named settings stored as text and converts them to the type the caller asks for. The
 * getters share one lookup, which checks the row's declared type and warns on a mismatch. Parsing
 * comes after it, so text of the right type that does not parse gives the default without that
 * warning.
 */
#include "data/parameters/general_parameter_config_model.h"

#include "engine/base/text.h"

namespace glitzway::data {

void GeneralParameterConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("value", value);
    fields("description", description);
}

std::string GeneralParameterConfigData::ToLogString() const {
    return fmt::format("GeneralParameterConfigData: Id:{}, Type:{}, Value:{}, Description:{}", id, type, value,
                       description);
}

std::string GeneralParameterConfigModel::GetString(std::string_view id, std::string_view defaultValue) const {
    // Copied into a string of its own, because the view points into a row that a reload replaces.
    return std::string(ValueOf("GetString", id, "string").value_or(defaultValue));
}

int GeneralParameterConfigModel::GetInt(std::string_view id, int defaultValue) const {
    return engine::ParseInt(ValueOf("GetInt", id, "int").value_or("")).value_or(defaultValue);
}

float GeneralParameterConfigModel::GetFloat(std::string_view id, float defaultValue) const {
    return engine::ParseFloat(ValueOf("GetFloat", id, "float").value_or("")).value_or(defaultValue);
}

bool GeneralParameterConfigModel::GetBool(std::string_view id, bool defaultValue) const {
    return engine::ParseBool(ValueOf("GetBool", id, "bool").value_or("")).value_or(defaultValue);
}

std::optional<std::string_view> GeneralParameterConfigModel::ValueOf(std::string_view getter, std::string_view id,
                                                                     std::string_view type) const {
    const GeneralParameterConfigData* row = FindRow(id);
    // The declared type must match exactly: `GetFloat` on a row of type "int" gives the default,
    // even when its text is a valid number.
    if (row && row->type == type) return row->value;

    const std::string problem = row ? fmt::format("called for id=\"{}\" that stored as type={}", id, row->type)
                                    : fmt::format("id=\"{}\" not found", id);
    util::CoreLogger::LogWarning(_loggerModule, fmt::format("{}: {}. Returning default value.", getter, problem));
    return std::nullopt;
}

}  // namespace glitzway::data

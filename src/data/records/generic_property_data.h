#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types/fields.h"

namespace glitzway::data {

enum class PropertyType { Bool, Float, Image, Int, Prefab, String };
void DescribeEnum(engine::EnumNames<PropertyType>& names);

/// A free-form setting of a record, with its value as text.
struct GenericPropertyData {
    void Describe(engine::Fields& fields);
    std::string ToString() const;

    std::string id;
    PropertyType type = PropertyType::Bool;
    std::string value;
};

using Properties = std::vector<GenericPropertyData>;

/// The first property of that id, or null; the list is left as it is. The pointer is for use at once.
const GenericPropertyData* FindProperty(const Properties& properties, std::string_view id);

/// Every read adds the property, with a blank value, when the list lacks it.
namespace GenericPropertyListExtensions {

int GetIndexOrCreate(Properties& properties, std::string_view id, PropertyType pType, std::string_view defaultVal);
/// Only the lower-case text "true" is true.
bool GetBoolProperty(Properties& properties, std::string_view id);
/// Both answer 0 for a text that is no number.
float GetIntProperty(Properties& properties, std::string_view id);
float GetFloatProperty(Properties& properties, std::string_view id);
std::string GetStringProperty(Properties& properties, std::string_view id);
std::string GetImageProperty(Properties& properties, std::string_view id);

void SetProperty(Properties& properties, std::string_view id, bool value);
/// A text would otherwise be taken as `true`.
void SetProperty(Properties& properties, std::string_view id, const char* value) = delete;
/// A property that exists keeps its type.
void SetProperty(Properties& properties, std::string_view id, PropertyType pType, std::string_view value);

}  // namespace GenericPropertyListExtensions

}  // namespace glitzway::data

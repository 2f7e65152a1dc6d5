/*
 * Reads and writes typed settings that are stored as text in a list. Apart from FindProperty,
 * every access goes through ValueOf and GetIndexOrCreate, so even a getter may lengthen the list,
 * which is why the getters take it by mutable reference. The type is recorded when a property is
 * created and is not checked on later reads.
 */
#include "data/records/generic_property_data.h"

#include "data/records/lookup.h"
#include "engine/base/text.h"

namespace glitzway::data {

void DescribeEnum(engine::EnumNames<PropertyType>& names) {
    names.InOrder({"Bool", "Float", "Image", "Int", "Prefab", "String"});
}

void GenericPropertyData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("value", value);
}

std::string GenericPropertyData::ToString() const {
    return fmt::format("[GenericPropertyData: Id={}, Type={}, Value={}]", id, type, value);
}

const GenericPropertyData* FindProperty(const Properties& properties, std::string_view id) {
    return FindBy(properties, &GenericPropertyData::id, id);
}

namespace GenericPropertyListExtensions {
namespace {

// The reference points into the vector, so it must be used before anything else is appended. The
// blank only matters when the property is created.
std::string& ValueOf(Properties& properties, std::string_view id, PropertyType type, std::string_view blank = {}) {
    const int index = GetIndexOrCreate(properties, id, type, blank);
    return properties[index].value;
}

}  // namespace

int GetIndexOrCreate(Properties& properties, std::string_view id, PropertyType pType, std::string_view defaultVal) {
    // An existing property wins as it is: the type and default passed in are dropped, even if they
    // differ.
    if (int index = IndexBy(properties, &GenericPropertyData::id, id); index >= 0) return index;
    properties.push_back({std::string(id), pType, std::string(defaultVal)});
    return static_cast<int>(properties.size()) - 1;
}

bool GetBoolProperty(Properties& properties, std::string_view id) {
    // A property created by this read is stored as "False", which is not "true" and so reads as
    // false.
    return ValueOf(properties, id, PropertyType::Bool, "False") == "true";
}

float GetIntProperty(Properties& properties, std::string_view id) {
    return engine::ParseFloat(ValueOf(properties, id, PropertyType::Int, "0")).value_or(0);
}

float GetFloatProperty(Properties& properties, std::string_view id) {
    return engine::ParseFloat(ValueOf(properties, id, PropertyType::Float, "0")).value_or(0);
}

std::string GetStringProperty(Properties& properties, std::string_view id) {
    return ValueOf(properties, id, PropertyType::String);
}

std::string GetImageProperty(Properties& properties, std::string_view id) {
    return GetStringProperty(properties, id);
}

void SetProperty(Properties& properties, std::string_view id, bool value) {
    // With four arguments the call goes to the overload that takes text, not to the deleted one.
    SetProperty(properties, id, PropertyType::Bool, value ? "true" : "false");
}

void SetProperty(Properties& properties, std::string_view id, PropertyType pType, std::string_view value) {
    // The right side is evaluated first, so the text is copied before an append could move the
    // strings it may be a view of.
    ValueOf(properties, id, pType) = std::string(value);
}

}  // namespace GenericPropertyListExtensions

}  // namespace glitzway::data

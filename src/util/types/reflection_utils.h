#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

/// Finds classes by their short names, among those registered as bindable. Names are unique there, so a list has at
/// most one entry.
namespace glitzway::util::ReflectionUtils {

/// Null for an unknown name.
std::shared_ptr<engine::Object> Create(std::string_view typeName);
std::vector<const std::type_info*> FindTypes(std::string_view name);
/// Only classes that were registered with that base, which does not count itself.
std::vector<const std::type_info*> FindTypes(std::string_view name, const std::type_info& baseType);

}  // namespace glitzway::util::ReflectionUtils
